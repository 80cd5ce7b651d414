/*
 * Switches the home map between its looks by tinting pictures and toggling lights, spots, portals
 * and the posts' colliders. Each look sets just part of this state, so what it leaves alone
 * carries over from the look before.
 */
#include "game/core/presentation/night_set.h"

#include "engine/core/object.h"
#include "engine/graphics/visual.h"
#include "engine/physics/collider.h"
#include "game/stages/field/npc_manager.h"

namespace vigil {
namespace {

constexpr Color kNightTint{120, 120, 163, 255};
constexpr Color kHoldTint{255, 188, 198, 255};

}  // namespace

void NightSet::onStart() {
  showSpots(false);
  bAPortal->setActive(false);
  TAPortal->setActive(false);
}

void NightSet::NightSetObjs() {
  tint(kNightTint);
  lights->setActive(true);
  for (Object* portal : {DfPortal, TAPortal, bAPortal}) portal->setActive(false);
  enablePosts(false);
}

void NightSet::HoldSetObjs() {
  tint(kHoldTint);
  showSpots(true);
  enablePosts(true);
}

void NightSet::DayTimeSetObjs() {
  tint(kWhite);
  lights->setActive(false);
  showSpots(false);
  enablePosts(false);
}

void NightSet::tint(Color color) {
  for (Visual* picture : nightObjs) picture->color = color;
}

void NightSet::showSpots(bool shown) {
  for (Object* spot : dfSpots) spot->setActive(shown);
}

void NightSet::enablePosts(bool enabled) {
  // Toggles the collider alone; whether the post object itself is shown does not change.
  for (Object* post : object().get<NPCManager>()->holdPos) post->get<Collider>()->setEnabled(enabled);
}

}  // namespace vigil
