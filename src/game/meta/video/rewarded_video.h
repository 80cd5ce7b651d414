// The stand-in for an advertising service: a full-screen card that counts down and can be skipped. It uses no network.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace vigil {

class Image;
class Label;

enum class ShowResult { Failed, Skipped, Finished };

class RewardedVideo : public Manager<RewardedVideo> {
 public:
  using ResultHandler = std::function<void(ShowResult)>;
  static constexpr std::string_view kPlacement = "rewardedVideo";

  Object* card = nullptr;
  Label* countdown = nullptr;
  Image* progress = nullptr;

  bool isReady(std::string_view placement) const { return placement == kPlacement && !onResult_; }
  // The handler is called once: at once, with Failed, when the placement is not ready.
  void show(std::string_view placement, ResultHandler onResult);
  void SkipVideo();

 private:
  Routine play();
  void end(ShowResult result);

  ResultHandler onResult_;
  RoutineId playing_;
};

}  // namespace vigil
