// The three looks of the home map: plain day, the blue of a defence night, and the pink in which Guardians are placed
// on their posts. It sits on the map's object, beside the NPCManager that owns those posts.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vigil {

class Visual;

class NightSet : public Component {
 public:
  // What takes the look's tint.
  std::vector<Visual*> nightObjs;
  Object* lights = nullptr;
  std::vector<Object*> dfSpots;
  Object* DfPortal = nullptr;
  Object* TAPortal = nullptr;
  Object* bAPortal = nullptr;

  void NightSetObjs();
  void HoldSetObjs();
  // Does not bring back the portals that the night hid.
  void DayTimeSetObjs();

  void onStart() override;

 private:
  void tint(Color color);
  void showSpots(bool shown);
  void enablePosts(bool enabled);
};

}  // namespace vigil
