// Once started, shakes the view for as long as a boss level runs.
#pragma once

#include "engine/core/component.h"

namespace vigil {

class CameraShake : public Manager<CameraShake> {
 public:
  // What is shaken; its own object unless another is given.
  explicit CameraShake(Object* shaken = nullptr) : camTransform(shaken) {}

  Handle<Object> camTransform;
  float shakeAmount = 0.7f;
  Vec2 originalPos;

  void ShakeCamera() { start(shake()); }

  void onCreate() override;
  void onEnable() override;

 private:
  Routine shake();
  Vec2 pointInUnitCircle() const;
};

}  // namespace vigil
