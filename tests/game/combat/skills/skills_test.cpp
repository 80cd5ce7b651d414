/*
 * Checks each kind of skill by its effect on the fight: damage dealt to dummies, figures of a
 * guardian, health given back, mana spent and cool-downs started. Most tests boot a save that
 * already holds the skill, wait out its first cool-down, cast it by tapping its button and then
 * measure. Others add and remove skills while the game runs, reroll the slots or boot from damaged
 * saves. A boot starts on a new device and forgets the old dummies, so loops that boot for each
 * skill keep the cases apart.
 */
#include <fmt/format.h>

#include <set>

#include "arena_test.h"
#include "engine/widgets/button.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/save/write_json.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/field/loot.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

class SkillsTest : public ArenaTest {
 protected:
  static SkillManager& slots() { return *SkillManager::instance; }

  // Reads what is left of the cool-down at the moment of the call and adds a second, so it works
  // after a boot as well as after a cast.
  void waitUntilReady(int id) { play(fmt::format("wait {}", row(id).ActiveSkillCoolCount + 1)); }
  // The button is named after the call it makes: id 0, an active skill, taps ActiveSkillCreate(0).
  void cast(int id) { play(fmt::format("tap {}SkillCreate({})", Skill::isActive(id) ? "Active" : "Buff", id)); }
};

TEST_F(SkillsTest, EachActiveSkillDealsItsDamage) {
  // Active skills have the first ids without a gap, so the loop ends at the first id of another
  // kind.
  for (int id = 0; Skill::isActive(id); ++id) {
    SCOPED_TRACE(id);
    boot(holding(0, id, 10));
    waitUntilReady(id);
    surroundHero();
    play("wait 2");
    // Nobody else may hurt the dummies, or the damage counted below would not be the skill's own.
    ASSERT_EQ(damageDealt(), 0);
    cast(id);
    EXPECT_FALSE(row(id).ActiveSkillButton->interactable);
    play("wait 8");
    EXPECT_GT(damageDealt(), 0);
    // Several hits may land, but each takes the full value: three hits of 40 make 120, and 130
    // would fail.
    EXPECT_EQ(damageDealt() % row(id).ActiveSkillDamage, 0);
  }
}

TEST_F(SkillsTest, EveryBubbleBurstsThoughTheMonstersHitBack) {
  boot(holding(0, Skill::kBubbleBlast, 10));
  waitUntilReady(Skill::kBubbleBlast);
  surroundHero();
  cast(Skill::kBubbleBlast);
  const SkillCreate::ActiveSkillList& bubbles = row(Skill::kBubbleBlast);
  // Strikes one bubble far harder than it could bear if it had health like a fighter. It must
  // still burst and deal its share.
  bubbles.ActiveSkillObjects->pooledObjects.front()->get<PlayerParams>()->SetEnemyAttack(100'000);
  play("wait 15");
  // The sum is exact: with 5 bubbles of 20 damage each, 100 in all, so a single lost bubble shows.
  EXPECT_EQ(damageDealt(), bubbles.ActiveSkillCountMax * bubbles.ActiveSkillDamage);
}

TEST_F(SkillsTest, EachBuffAndPassiveAddsItsValueUntilItEnds) {
  using Measure = std::function<int(UnitFSM&)>;
  const Measure attack = [](UnitFSM& unit) { return unit.playerParams->attackMax; };
  const Measure maxHp = [](UnitFSM& unit) { return unit.playerParams->maxHp; };
  const auto hitOn = [this](Boss rank) {
    // A fresh dummy is hit for 1 each time and the damage it took is returned, so a bonus of 30
    // reads as 31 against 1 before.
    return [this, rank](UnitFSM&) { return addDummy({15, 15}, rank).playerParams->SetEnemyAttack(1); };
  };
  // Each measure must rise by exactly the skill's value. A cool-down falls instead, so it is
  // measured with its sign turned.
  const std::pair<int, Measure> cases[] = {
      {Skill::kAttackBuff, attack},
      {Skill::kAttackSpeedBuff, &UnitFSM::attackSkillAniSpeed},
      {Skill::kHpBuff, maxHp},
      {Skill::kMoveSpeed, &UnitFSM::moveSkillPlusSpeed},
      {Skill::kRecovery, [](UnitFSM& unit) { return unit.playerParams->HPRe; }},
      {Skill::kCooldown, [](UnitFSM&) { return -row(Skill::kMeteor).ActiveSkillCoolCountMax; }},
      {Skill::kAttack, attack},
      {Skill::kHp, maxHp},
      {Skill::kBossDamage, hitOn(Boss::Stage)},
      {Skill::kMonsterDamage, hitOn(Boss::None)},
      {Skill::kEnhancementStones, [](UnitFSM&) { return SkillCreate::instance->curEnchan; }}};
  boot();
  UnitFSM& guardian = addGuardian();
  for (const auto& [id, measure] : cases) {
    SCOPED_TRACE(id);
    const int before = measure(guardian);
    slots().AddskillItem(id, false);
    waitUntilReady(id);
    // Passives work as soon as they are held; buffs wait for a cast.
    if (Skill::isBuff(id)) cast(id);
    EXPECT_EQ(measure(guardian), before + row(id).ActiveSkillDamage);
    slots().RemoveItem(id);
    // Removing the skill ends a passive, while a buff that was cast needs its full time to run
    // out.
    play(fmt::format("wait {}", row(id).ActiveSkillCountMax));
    EXPECT_EQ(measure(guardian), before);
  }
}

TEST_F(SkillsTest, SpeedAndLuckSkillsShowInTheFight) {
  using Measure = std::function<float(UnitFSM&)>;
  const Measure stonesFromManyGraves = [](UnitFSM& unit) {
    int drops = 0;
    // Drops are random, so a thousand graves are opened to keep luck from deciding the comparison
    // below.
    for (int grave = 0; grave < 1000; ++grave) drops += loot::tryStones(unit.object());
    return drops;
  };
  const std::pair<int, Measure> cases[] = {{Skill::kAttackSpeedBuff, attackRate},
                                           {Skill::kMoveSpeed, &UnitFSM::curmoveSpeed},
                                           {Skill::kEnhancementStones, stonesFromManyGraves}};
  boot();
  UnitFSM& guardian = addGuardian();
  for (const auto& [id, measure] : cases) {
    SCOPED_TRACE(id);
    const float before = measure(guardian);
    WriteJson::instance->SetInt(saveKey("Skill_Level", id), Skill::kMaxLevel);
    slots().AddskillItem(id, true);
    waitUntilReady(id);
    if (Skill::isBuff(id)) cast(id);
    // The margin of a quarter lies above chance: 100 drops before must become more than 125.
    EXPECT_GT(measure(guardian), before * 1.25f);
  }
}

TEST_F(SkillsTest, AFallenGuardianGetsUpWithoutTheBonusesThatEndedMeanwhile) {
  boot(holding(0, Skill::kAttackBuff, 10) + holding(1, Skill::kAttack, 10) +
       "set UpgradeManager0 4\nset Upgrade_Split4 3000001");
  // Short enough to end while the guardian lies on the ground, as both bonuses must.
  row(Skill::kAttackBuff).ActiveSkillCountMax = 5;
  PlayerParams& member = *UnitManager::instance->units.at(0)->get<PlayerParams>();
  waitUntilReady(Skill::kAttackBuff);
  // Taken before the cast, so only the passive has to be subtracted. With a bare attack of 50, a
  // passive of 10 and a buff of 20, the figure goes from 60 to 80 and must be 50 in the end.
  const int bare = member.attackMaxUnaura - row(Skill::kAttack).ActiveSkillDamage;
  cast(Skill::kAttackBuff);
  play("wait 1");
  member.SetEnemyAttack(kDummyHp);
  // The fallen guardian is out of the party list, so whatever ends now cannot be taken from it by
  // way of that list.
  ASSERT_TRUE(UnitManager::instance->units.empty());
  slots().RemoveItem(Skill::kAttack);
  play("wait 21");
  EXPECT_EQ(member.attackMaxUnaura, bare);
}

TEST_F(SkillsTest, HealsReachOneOrAllAndCanBeCastAgainAtAnyLevel) {
  for (const auto& [id, healed] : {std::pair{Skill::kRandomHeal, 1}, {Skill::kHealAll, 2}}) {
    boot(holding(0, id, Skill::kMaxLevel));
    const std::array party{addGuardian().playerParams, addGuardian({-1, 0}).playerParams};
    for (int round = 0; round < 3; ++round) {
      waitUntilReady(id);
      // Everyone starts each round at 1 health with ample room above, so no heal is cut short by
      // the maximum. A heal of 500 leaves 501, which is more than its value, while an unhealed
      // member stays at 1.
      for (PlayerParams* stats : party) {
        stats->maxHp = kDummyHp;
        stats->curHp = 1;
      }
      cast(id);
      EXPECT_EQ(
          std::ranges::count_if(party, [id = id](auto* stats) { return stats->curHp > row(id).ActiveSkillDamage; }),
          healed);
    }
  }
}

TEST_F(SkillsTest, ACastNeedsMoreManaThanItsCost) {
  boot(holding(0, Skill::kMeteor, 30));
  // The cost at this level is 300, and having exactly that is not enough: 300 stays untouched, 301
  // leaves 1.
  for (const auto& [mana, left] : {std::pair{300.f, 300.f}, {301.f, 1.f}}) {
    SummonManager::instance->curMp = mana;
    SkillCreate::instance->ActiveSkillCreate(Skill::kMeteor);
    EXPECT_EQ(SummonManager::instance->curMp, left);
  }
}

TEST_F(SkillsTest, AutoCastFiresActiveSkillsAwayFromHomeOnly) {
  boot(holding(0, Skill::kMeteor, 1) + holding(1, Skill::kHealAll, 1));
  waitUntilReady(Skill::kMeteor);
  waitUntilReady(Skill::kHealAll);
  play("nosee AutoSkillOnOff");
  StageManager::instance->curStageId = 1;
  play("wait 0.1\ntap AutoSkillOnOff");
  EXPECT_TRUE(row(Skill::kMeteor).coolTimeActive);
  EXPECT_FALSE(row(Skill::kHealAll).coolTimeActive);
  // Long enough for the first cool-down to end. That it runs again shows a second cast without a
  // tap.
  play(fmt::format("wait {}", row(Skill::kMeteor).ActiveSkillCoolCountMax + 6));
  EXPECT_TRUE(row(Skill::kMeteor).coolTimeActive);

  StageManager::instance->curStageId = 0;
  waitUntilReady(Skill::kMeteor);
  play("wait 10");
  // The switch is still on, but at home the ready skill stays unused.
  EXPECT_FALSE(row(Skill::kMeteor).coolTimeActive);
}

TEST_F(SkillsTest, RerollsDrawDistinctSkillsNoHigherThanTheHero) {
  boot("set diacost 2000\nset skillSlotPlus 6");
  for (int reroll = 0; reroll < 100; ++reroll) {
    slots().RandomSkill();
    std::set<int> held;
    for (const Skill& skill : slots().Skills) {
      held.insert(skill.ID);
      ASSERT_TRUE(Skill::isDrawable(skill.ID));
      ASSERT_LE(skill.Level, MainManager::instance->playerLevel);
    }
    // A set drops repeats, so ten entries mean that no two slots hold the same skill.
    ASSERT_EQ(held.size(), 10u);
  }
}

TEST_F(SkillsTest, DamagedSlotsDoNotStopTheStart) {
  // An unknown id, levels far beyond the last, one skill held twice, a slot bonus at the limit of
  // int and a dragon skill out of range, all in one save.
  boot(holding(0, 99, 1) + holding(1, Skill::kMeteor, 5000) + holding(2, Skill::kMeteor, 5000) +
       holding(3, Skill::kPvpDamage, 1) + "set skillSlotPlus 2147483647\nset DraRanNum 7\nset DraSkillCoolTime -1");
  // Adding to the largest int would overflow, so the bonus has to be limited before it counts.
  EXPECT_EQ(slots().SkillSlotAmount, SkillManager::kMostSlots);
  EXPECT_EQ(row(Skill::kMeteor).ActiveSkillLevel, Skill::kMaxLevel);
  EXPECT_EQ(std::ranges::count_if(slots().Skills, Skill::isDrawable, &Skill::ID), 3);
  play("see DraSkillONRe");
}

// Only the id says that a slot is held; a missing count is read as one.
TEST_F(SkillsTest, ASlotLoadsWithoutItsCount) {
  // Slot 0 has an id and no count, slot 1 a count and no id. Only the first is held.
  boot("set SkillManager0 4\nset Skill_Level4 3\nset SkillManager1 -1\nset SkillAmount1 1");
  EXPECT_EQ(slots().Skills[0].ID, 4);
  EXPECT_EQ(row(4).ActiveSkillLevel, 3);
  EXPECT_EQ(std::ranges::count_if(slots().Skills, Skill::isDrawable, &Skill::ID), 1);
}

TEST_F(SkillsTest, EachDragonSkillActsAndPasses) {
  const auto call = [this](DragonSkills::Kind kind) {
    boot(fmt::format("set DraRanNum {}", int(kind)));
    if (kind == DragonSkills::kDarkMeteor) surroundHero();
    // Her own blows would otherwise mix with the damage of the skill.
    UnitManager::instance->companion->playerParams->attackMax = 0;
    // Read before the skill starts, so that Berserk has a calm figure to rise from and return to.
    const int attack = hero().playerParams->attackMax;
    DragonSkills::instance->DraSkillOn();
    return attack;
  };
  call(DragonSkills::kDarkMeteor);
  play("wait 10");
  EXPECT_GT(damageDealt(), 0);
  // Each meteor hits for three times the hero's attack. That comes from the manager, since
  // surroundHero has set the fighter's own to 0.
  EXPECT_EQ(damageDealt() % (3 * MainManager::instance->curPlayerATT), 0);

  const int calm = call(DragonSkills::kBerserk);
  EXPECT_GT(hero().playerParams->attackMax, calm);
  play("until DraSkillONRe 3600");
  EXPECT_EQ(hero().playerParams->attackMax, calm);

  call(DragonSkills::kShield);
  EXPECT_EQ(hero().playerParams->SetEnemyAttack(5), 0);
  play("until DraSkillONRe 3600");
  EXPECT_EQ(hero().playerParams->SetEnemyAttack(5), 5);
}

}  // namespace
}  // namespace vigil
