// The real game, with the hero alone on open ground far from the town and from where slain monsters come back.
#pragma once

#include "engine/graphics/camera.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "support/game_test.h"

namespace vigil {

// Fighters are placed around the hero with health so large that a test can count damage without
// anyone dying by chance.
class FightTest : public GameTest {
 protected:
  static constexpr Vec2 kArena{200, 200};
  static constexpr int kCat = 3, kSlime = 4, kSkeleton = 6, kArcher = 60, kHatchling = 70;
  static constexpr int kSturdy = 1'000'000;

  void SetUp() override {
    bootPastStory("set timeAttTicket 1");
    hero().setPosition(kArena);
    // The arena lies far out, so the camera must not be held to its usual limits.
    scene().camera().limits.reset();
  }

  static UnitManager& party() { return *UnitManager::instance; }
  static PlayerFSM& hero() { return *party().hero; }
  // Compares objects by address, so an equal-looking fighter does not count.
  static bool listed(const FighterList& list, const Component& fighter) {
    return std::ranges::count(list, &fighter.object(), &Handle<Object>::get) > 0;
  }

  // Places are measured from the arena's middle.
  static UnitFSM& spawn(int kind, Vec2 place, Role role, int hp = kSturdy, int attack = 0) {
    UnitFSM& fighter = spawnFighter(kind, kArena + place, role);
    PlayerParams& stats = *fighter.playerParams;
    // The values without the aura are set too, since stats worked out again from them would undo
    // the others.
    stats.maxHp = stats.curHp = stats.maxHpUnaura = stats.curHpUnaura = hp;
    stats.attackMax = stats.attackMaxUnaura = attack;
    // The aura would tame it.
    fighter.tamed = false;
    return fighter;
  }

  static UnitFSM& recruit(int kind) {
    SummonManager::instance->AddUnitTest(kind);
    // The newest member stands last in the list.
    return *party().units.back()->get<UnitFSM>();
  }

  // The blow equals the health left and goes through the usual damage path, so a dodge could still
  // turn it aside.
  static void fell(const FighterFSM& fighter) { fighter.playerParams->SetEnemyAttack(fighter.playerParams->curHp); }
  // Healing or a changed maximum alters this figure as well as damage does.
  static int wounds(const FighterFSM& fighter) { return fighter.playerParams->maxHp - fighter.playerParams->curHp; }
};

}  // namespace vigil
