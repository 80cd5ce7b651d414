/*
 * Moves the hero's party about and clears the field for the game modes, keeping no state of its
 * own. The unit manager supplies the hero, the companion, the Guardians and the scene, so its
 * instance must exist before a call. Sweeping switches objects off rather than destroying them.
 */
#include "game/stages/modes/battlefield.h"

#include "engine/core/scene.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/stages/field/event_hamjel.h"
#include "game/stages/modes/event_unit01_fsm.h"
#include "game/stages/modes/monster_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil::battlefield {
namespace {

Scene& scene() { return UnitManager::instance->scene(); }

}  // namespace

Object& hero() { return *UnitManager::instance->playerObj; }

void stopHero() { UnitManager::instance->hero->goIdle = true; }

void placeHero(Vec2 at) {
  hero().setPosition(at);
  UnitManager::instance->draLadyObj->setPosition(at + kCompanionOffset);
}

void gatherGuardians(Posts posts) {
  for (Object* unit : UnitManager::instance->units) {
    // Empty slots are skipped. With Posts::Keep, a Guardian whose saveHold is set stays where it
    // stands.
    if (!unit || (posts == Posts::Keep && unit->get<UnitFSM>()->saveHold)) continue;
    // The offset is drawn afresh for each Guardian, so they do not all land on one point.
    unit->setPosition(hero().position() + scene().random().offset(kGatherReach, kGatherReach));
  }
}

void dismissEnemies() {
  for (Object* enemy : scene().allWithTag(tag::kEnemy)) {
    if (auto* spawner = enemy->get<EventUnit01FSM>()) spawner->dead = true;
    if (auto* fighter = enemy->get<UnitFSM>()) fighter->dismiss();
    enemy->setActive(false);
  }
  // DefenceManager's search for the last enemies waits for this list to be empty.
  MonsterManager::instance->enemies.clear();
}

void hideTagged(std::string_view wanted) {
  for (Object* object : scene().allWithTag(wanted)) object->setActive(false);
}

void hideCoins() {
  // The exchange empties the wallet's own list first, so no hidden coin stays listed there.
  for (Object* coin : std::exchange(CostManager::instance->goldCoins, {})) {
    if (coin) coin->setActive(false);
  }
}

void hideLeftovers() {
  hideTagged(tag::kBullet);
  hideTagged(tag::kChest);
  hideTagged(tag::kPotion);
  if (Object* pig = scene().findWithTag(tag::kPig)) pig->get<EventHamjel>()->HamjelDead();
}

void companionSays(int line) {
  UnitManager::instance->draLadyObj->get<DraUIReceive>()->InfoDialogText(texts().dragonScirptText.saidLine(line));
}

}  // namespace vigil::battlefield
