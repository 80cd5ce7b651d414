/*
 * Jolts the view every 0.04 s around a remembered rest position, and puts it back there once
 * stageGrade is 0.
 */
#include "game/core/presentation/camera_shake.h"

#include "engine/core/object.h"
#include "game/stages/modes/boss_level_manager.h"

namespace vigil {

void CameraShake::onCreate() {
  if (!camTransform) camTransform = &object();
}

void CameraShake::onEnable() { originalPos = camTransform->localPosition(); }

Routine CameraShake::shake() {
  for (;;) {
    co_await seconds(0.04f);
    if (BossLevelManager::instance->stageGrade == 0) break;
    camTransform->setLocalPosition(originalPos + pointInUnitCircle() * shakeAmount);
  }
  camTransform->setLocalPosition(originalPos);
}

Vec2 CameraShake::pointInUnitCircle() const {
  // Draws again when a point falls outside the circle, which keeps a jolt within shakeAmount in
  // every direction.
  for (;;) {
    const Vec2 point = random().offset(1, 1);
    if (length(point) <= 1) return point;
  }
}

}  // namespace vigil
