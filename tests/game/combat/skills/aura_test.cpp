/*
 * Checks the aura by comparing the same figure of a unit inside it at different levels, then by
 * moving units in and out, and finally by placing it with taps. A test sets an entry's level or
 * value first and only then puts a unit inside, since the unit takes on the bonus as it enters.
 * Allies and monsters differ on leaving: an ally's health shrinks back with its maximum, while a
 * monster's lost health stays lost.
 */
#include "arena_test.h"
#include "game/combat/skills/aura_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

class AuraTest : public ArenaTest {
 protected:
  using enum AuraManager::Entry;

  static AuraManager& auras() { return *AuraManager::instance; }

  static void setLevel(AuraManager::Entry entry, int level) {
    auras().auraSkills[entry].AuraSkillLevel = level;
    auras().AuraSkillsSet();
  }

  // One that stands still at the aura's centre.
  UnitFSM& inside(bool monster) {
    // The monster gets an attack of 1000, because a dummy's usual 0 would leave the aura nothing
    // to lower.
    UnitFSM& unit = monster ? addDummy({0, -12}, Boss::None, 1000) : addGuardian({0, -12});
    auras().AuraSkillButtonOff(unit.position().x, unit.position().y);
    unit.holdOn = true;
    // Applies the aura at once, so that a figure can be read without letting time pass.
    unit.AuraOnOff();
    return unit;
  }
};

TEST_F(AuraTest, EachEntryAtItsLastLevelMovesItsFigureAndLeavesSomething) {
  using Measure = std::function<float(UnitFSM&)>;
  const Measure hp = [](UnitFSM& unit) { return unit.playerParams->maxHp; };
  const Measure attack = [](UnitFSM& unit) { return unit.playerParams->attackMax; };
  const Measure hpAfterAWhile = [this](UnitFSM& unit) {
    // Dummies have ten million health already; a guardian is given as much before the wait.
    if (!unit.enemy) {
      unit.playerParams->maxHp = kDummyHp;
      unit.playerParams->StartParams();
    }
    play("wait 11");
    return unit.playerParams->curHp;
  };
  const Measure nightMonsterSpeed = [](UnitFSM& unit) {
    unit.moveSpeed = 1;
    // The aura is already on, so the new base speed counts only after this.
    unit.SpeedCalculate();
    return unit.curmoveSpeed;
  };
  const Measure reach = [](UnitFSM& unit) {
    // Steps outwards by 0.1 until the aura lets go of the unit. The loop has no other end, so an
    // aura without an edge would hang the test.
    for (float gap = 0;; gap += 0.1f) {
      unit.setPosition(auras().aura->position() + Vec2{gap, 0});
      unit.AuraOnOff();
      if (!unit.auraOnOff) return gap;
    }
  };
  const Measure tamingGold = [this](UnitFSM& unit) {
    const int before = saved("goldcost");
    unit.tamed = true;
    unit.AuraOnOff();
    play("wait 0.1");
    return saved("goldcost") - before;
  };
  const struct {
    AuraManager::Entry entry;
    // raises tells which way the figure must move: up for what helps the player, down for what
    // weakens a monster.
    bool onMonster, raises;
    Measure measure;
  } cases[] = {{kAllyHp, false, true, hp},
               {kEnemyHp, true, false, hp},
               {kAllyAttack, false, true, attack},
               {kEnemyAttack, true, false, attack},
               {kRange, false, true, reach},
               {kAllyMoveSpeed, false, true, &UnitFSM::curmoveSpeed},
               {kEnemyMoveSpeed, true, false, &UnitFSM::curmoveSpeed},
               {kEnemyMoveSpeed, true, false, nightMonsterSpeed},
               {kAllyAttackSpeed, false, true, attackRate},
               {kEnemyAttackSpeed, true, false, attackRate},
               {kAllyRecovery, false, true, hpAfterAWhile},
               {kDamage, true, false, hpAfterAWhile},
               {kGold, true, true, tamingGold}};
  boot("set DfLevel 99");
  for (const auto& [entry, onMonster, raises, measure] : cases) {
    SCOPED_TRACE(entry);
    const auto figureAt = [&, entry = entry, onMonster = onMonster, &measure = measure](int level) {
      setLevel(entry, level);
      UnitFSM& unit = inside(onMonster);
      const float figure = measure(unit);
      // Units of earlier measurements must not fight or be counted in later ones.
      unit.setActive(false);
      UnitManager::instance->units.clear();
      MonsterManager::instance->enemies.clear();
      return figure;
    };
    // The last level is measured first, so each case ends with its entry back at 0 and the next
    // one starts without its effect.
    const float learnt = figureAt(AuraManager::kMaxLevel), unlearnt = figureAt(0);
    // Even an entry that lowers a figure must leave something of it.
    EXPECT_GT(learnt, 0);
    EXPECT_GT(raises ? learnt : unlearnt, raises ? unlearnt : learnt);
  }
}

TEST_F(AuraTest, AMonsterKeepsItsLossAndAnAllyGivesBackItsGain) {
  boot();
  auras().auraSkills[kEnemyHp].AuraskillValue = auras().auraSkills[kAllyHp].AuraskillValue = 0.5f;
  UnitFSM& monster = inside(true);
  monster.AuraOff();
  // Halved to 5,000,000 inside, and still that outside, though the maximum is back at 10,000,000.
  EXPECT_EQ(monster.playerParams->curHp, kDummyHp / 2);
  EXPECT_EQ(monster.playerParams->maxHp, kDummyHp);

  UnitFSM& ally = inside(false);
  const int plain = ally.playerParams->maxHpUnaura;
  ally.playerParams->InitParams();
  EXPECT_EQ(ally.playerParams->curHp, plain * 3 / 2);
  ally.AuraOff();
  // With 100 health, for example, it has 150 inside and 100 again outside.
  EXPECT_EQ(ally.playerParams->curHp, plain);
}

// An ally keeps its share of health as it comes and goes, so that going in and out again and again gains nothing.
TEST_F(AuraTest, AnAllyGoingInAndOutGainsNothing) {
  boot();
  auras().auraSkills[kAllyHp].AuraskillValue = 0.5f;
  UnitFSM& ally = inside(false);
  ally.AuraOff();
  PlayerParams& stats = *ally.playerParams;
  const int most = stats.maxHp;
  for (const int left : {most, most - 1, most / 2, 1}) {
    SCOPED_TRACE(left);
    stats.curHp = left;
    for (int round = 0; round < 3; ++round) {
      const int before = stats.curHp;
      ally.AuraOn();
      EXPECT_EQ(stats.curHp, before * 3 / 2);
      ally.AuraOff();
      EXPECT_EQ(stats.maxHp, most);
      EXPECT_LE(stats.curHp, before);
      // Whole numbers may cost one point a round: 99 becomes 148 inside, and two thirds of that is
      // 98. The last point is never taken, so leaving the aura cannot kill.
      EXPECT_GE(stats.curHp, std::max(before - 1, 1));
    }
  }
}

TEST_F(AuraTest, ItIsPlacedOnTheFieldOrBoundToTheHeroByTaps) {
  boot();
  const Vec2 home = hero().position(), spot = home + Vec2{2, -3};
  play("tap AuraSkillButton\ntap " + onField(spot) + "\nwait 1");
  EXPECT_LT(distance(auras().aura->position(), spot), 0.1f);
  // The tap that places the aura must not also send the hero walking there.
  EXPECT_LT(distance(hero().position(), home), 0.1f);
  // A tap this close to the hero binds the aura to him instead of placing it on the ground.
  play("tap AuraSkillButton\ntap " + onField(home + Vec2{0, 0.3f}));
  EXPECT_EQ(auras().aura->parent(), &hero().object());
}

}  // namespace
}  // namespace vigil
