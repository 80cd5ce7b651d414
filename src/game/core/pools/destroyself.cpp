/*
 * Takes objects out of sight after a delay or on an animation event, by switching them off so that
 * their pool can hand them out again. ObjDestroy is the exception and destroys its object.
 */
#include "game/core/pools/destroyself.h"

#include "engine/core/object.h"
#include "engine/graphics/visual.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

// From the leaves up, since hiding a parent would leave its children switched on for its next use.
void hideWithDescendants(Object& object) {
  // A child without a Destroyself stays switched on itself, yet its own descendants are still
  // visited; a child already off is skipped with its whole branch.
  for (Object* child : object.children()) {
    if (child->activeSelf()) hideWithDescendants(*child);
  }
  if (object.get<Destroyself>()) object.setActive(false);
}

}  // namespace

void Destroyself::NumBackSetAcitve(int time) {
  after(static_cast<float>(time), [this] { hideWithDescendants(object()); });
}

void Destroyself::BuffSkillSetAcitve(int time) {
  after(static_cast<float>(time), [this] { DestroySelf(); });
}

void Destroyself::DemageSetAcitve() { start(fade(object().get<Visual>())); }

Routine Destroyself::fade(Visual* picture) {
  static constexpr float kAlphas[] = {1, 0.8f, 0.6f, 0.2f, 0};
  for (const float alpha : kAlphas) {
    // Changes alpha alone, so the tint given by whoever showed the picture survives the fade.
    picture->color = picture->color.withAlpha(alpha);
    co_await seconds(0.2f);
  }
}

void Destroyself::DestroySelfThis() { target->setActive(false); }

void Destroyself::onAnimationEvent(std::string_view name) {
  if (name == "DestroySelf" || name == "SetActiveFalse") DestroySelf();
  if (name == "DestroySelfThis") DestroySelfThis();
}

void DestroyAfter::onStart() {
  if (sec == 0) sec = 2;
  after(static_cast<float>(sec), [this] { setActive(false); });
}

void HideAfter::onEnable() {
  after(time_, [this] { setActive(false); });
}

Routine ObjDestroy::waitForHome() {
  for (;;) {
    // The wait comes before the check, so even with the party already at home the object is left
    // for ten seconds.
    co_await seconds(10);
    if (StageManager::instance->curStageId == kHomeMap) break;
  }
  object().destroy();
}

}  // namespace vigil
