// A fight at home in which nobody dies and nobody but the subject of the test deals damage.
#pragma once

#include <fmt/format.h>

#include "engine/graphics/animator.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/skill_create.h"
#include "support/game_test.h"

namespace vigil {

class ArenaTest : public GameTest {
 protected:
  static constexpr int kSlime = 4;
  static constexpr int kDummyHp = 10'000'000;

  void boot(const std::string& save = {}) {
    newDevice();
    dummies_.clear();
    bootPastStory("set MainLevel0 20\nset MainLevel1 100\nset MainLevel2 100\n" + save);
  }

  // The lines of a save with that skill in a slot.
  static std::string holding(int slot, int id, int level) {
    return fmt::format("set SkillManager{0} {1}\nset SkillAmount{0} 1\nset Skill_Level{1} {2}\n", slot, id, level);
  }

  static SkillCreate::ActiveSkillList& row(int id) { return SkillCreate::instance->activeSkills[size_t(id)]; }
  static PlayerFSM& hero() { return *UnitManager::instance->hero; }
  static UnitFSM& addGuardian(Vec2 offset = {1, 0}) {
    return spawnFighter(kSlime, hero().position() + offset, Role::guardian());
  }

  UnitFSM& addDummy(Vec2 offset, Boss rank = Boss::None, int attack = 0) {
    UnitFSM& monster = spawnFighter(kSlime, hero().position() + offset, Role::monster(rank));
    monster.tamed = false;
    PlayerParams& stats = *monster.playerParams;
    stats.curHp = stats.maxHp = stats.curHpUnaura = stats.maxHpUnaura = kDummyHp;
    stats.attackMin = stats.attackMax = stats.attackMinUnaura = stats.attackMaxUnaura = attack;
    dummies_.push_back(&stats);
    return monster;
  }

  // So many, and so placed, that shots scattered around the hero cannot all miss.
  void surroundHero() {
    hero().playerParams->attackMax = 0;
    for (const float x : {-2.f, 0.5f, 2.f}) {
      for (const float y : {-4.f, -2.f, 0.f, 2.f}) addDummy({x, y});
    }
  }

  static float attackRate(UnitFSM& unit) {
    unit.ChangeState(UnitFSM::State::Attack);
    return unit.ani->speed;
  }

  int damageDealt() const {
    int damage = 0;
    for (const PlayerParams* stats : dummies_) damage += kDummyHp - stats->curHp;
    return damage;
  }

 private:
  std::vector<PlayerParams*> dummies_;
};

}  // namespace vigil
