// A PaintedMap makes its object one of the maps in assets/data/maps: ground, props, lights, and walls round the part
// that can be walked on. While it is shown the camera keeps inside it. Its scenery is laid out when it is first drawn.
//
//   PaintedMap& home = scene.add("Home").add<PaintedMap>("home");
//   crystal.setPosition(home.spot("crystal"));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "platform/data.h"

namespace vigil {

class Scenery;
class Visual;

class PaintedMap : public Component {
 public:
  explicit PaintedMap(std::string name) : name_(std::move(name)) {}

  // The ground and the props: what takes the tint of the night.
  const std::vector<Visual*>& scenery() const { return scenery_; }
  // Hidden to begin with.
  Object& lights() const { return *lights_; }
  Color groundColor() const { return data()["ground"].asColor(); }
  // On the field: the drawn bounds of the props that nobody stands in.
  std::vector<Rect> keptOff() const;

  std::vector<Vec2> spots(std::string_view name) const;
  Vec2 spot(std::string_view name) const { return data()["spots"][name].at(0).asVec2(); }

  void onCreate() override;
  void onEnable() override;

 private:
  Data data() const;
  void addWalls();

  std::string name_;
  std::vector<Visual*> scenery_;
  Scenery* props_ = nullptr;
  Object* lights_ = nullptr;
};

}  // namespace vigil
