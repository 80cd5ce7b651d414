// Who heals a Guardian: a level, a tier or a plus level bought for it, and its joining the party. A press that buys
// nothing, the aura coming and going, a skill and another Guardian's arrival leave its health as it is, within a
// maximum that may fall.
#include "collection_fixture.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/aura_manager.h"
#include "game/combat/skills/skill_create.h"
#include "game/combat/skills/skill_manager.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

class GuardianHealthTest : public CollectionTest {
 protected:
  // A slime of level 90 in the town, with an HP gem, a unit in the bag that may join it, and an aura of radius 1.6 that
  // adds three fifths to its allies' HP.
  void bootTown(const std::string& save = {}) {
    setMember(0, kSlime, 1000002);
    set("Upgrade_Level4", 90);
    set("Jewel_Slot_ID_0_4", 2);
    set("Jewel_Slot_Rate_0_4", 3);
    setUnit(0, kBunny, 10000001);
    set("AuraManager0", 20);
    set("AuraManager4", 5);
    play(save + "\nboot\nwait 3");
    // Regeneration would blur what a press gives.
    StageManager::instance->hpHomeRe = 0;
    guardian().holdOn = true;
    // On the open road below the hero, where a tap finds nothing else.
    guardian().setPosition(hero().position() + Vec2{-1, -1.7f});
  }

  static UpgradeData& card() { return *roster().member(kSlime); }
  static UnitFSM& guardian() { return *card().thisUnit->get<UnitFSM>(); }
  static PlayerParams& stats() { return *guardian().playerParams; }

  static PlayerFSM& hero() { return *UnitManager::instance->hero; }

  static float share() { return float(stats().curHp) / float(stats().maxHp); }
  // A quarter left.
  static void hurt() {
    stats().curHp = stats().maxHp / 4;
    stats().UpdateAfterReceiveAttack();
  }
};

// The aura changes the maximum, and the Guardian keeps its share of health under it and when it goes.
TEST_F(GuardianHealthTest, NothingThatBuysNothingHealsIt) {
  const auto layAura = [this](Vec2 spot) { play("tap AuraSkillButton\ntap " + onField(spot) + "\nwait 1.5"); };
  const auto takeAuraAway = [&] { layAura(guardian().position() + Vec2{-1.5f, -1.5f}); };
  const auto walkAcrossTheEdge = [&] {
    const auto standBesideTheHero = [this](float gap) {
      guardian().setPosition(hero().position() + Vec2{gap, 0});
      play("wait 1.5");
    };
    standBesideTheHero(3);
    layAura(hero().position() + Vec2{0, 0.3f});
    standBesideTheHero(0.5f);
    EXPECT_TRUE(stats().auraOnOff);
    standBesideTheHero(3);
  };
  const auto receiveAnotherGuardian = [this] {
    play(
        "tap BagScreenOpen\ntap OpenItemUI(0)\ntap AbilityReceiveButton(0)\ntap AddUnit\nwait 2.5\ntap BagScreenClose");
  };
  const auto castAnAttackBuff = [this] {
    SkillManager::instance->AddskillItem(Skill::kAttackBuff, false);
    const SkillCreate::ActiveSkillList& buff = SkillCreate::instance->activeSkills[Skill::kAttackBuff];
    play(fmt::format("wait {}", buff.ActiveSkillCoolCount + 1));
    SummonManager::instance->curMp = SummonManager::instance->maxMp = 1000;
    play(fmt::format("tap BuffSkillCreate({})\nwait {}", int(Skill::kAttackBuff), buff.ActiveSkillCountMax + 1));
  };
  const struct {
    const char* press;
    std::function<void()> act;
    bool covered;
  } presses[] = {
      {"the roster tab and the panel", [this] { play("tap UpgradeScreenOpen\ntap AbilityButton(0)\nwait 1"); }, false},
      {"a gem confirm with nothing set",
       [this] { play("tap SetJewelEquip(0)\ntap JewelAddSave\nwait 1\ntap CloseThis\ntap AllScreenClose"); }, false},
      {"the aura laid by it", [&] { layAura(guardian().position()); }, true},
      {"the aura taken away", takeAuraAway, false},
      {"walking into the aura on the hero and out again", walkAcrossTheEdge, false},
      {"another Guardian joining", receiveAnotherGuardian, false},
      {"an attack buff, cast and run out", castAnAttackBuff, false},
  };
  bootTown();
  for (const auto& [press, act, covered] : presses) {
    SCOPED_TRACE(press);
    hurt();
    const float before = share();
    act();
    EXPECT_EQ(stats().auraOnOff, covered);
    EXPECT_LE(share(), before + 0.001f);
    EXPECT_GE(share(), before - 0.001f);
  }
  EXPECT_EQ(roster().UpgradeDatas.size(), 2U);
}

TEST_F(GuardianHealthTest, ALevelATierAndAPlusLevelBoughtForItRefill) {
  const struct {
    const char* purchase;
    std::function<void()> buy;
  } purchases[] = {
      {"a level", [this] { play("tap UpgradeScreenOpen\ntap UpgradeButton(0)\nwait 1\nexpect Upgrade_Level4 == 91"); }},
      {"a tier", [] { card().UnitGradeText(); }},
      {"a plus level",
       [] {
         CollectionManager::instance->curMonId = kSlime;
         CollectionManager::instance->PlusLevelUp();
       }},
  };
  bootTown("set goldcost 100000\nset RebirthStone 100");
  // Joining, its gems taken in, it stands whole.
  EXPECT_EQ(stats().curHp, stats().maxHp);
  for (const auto& [purchase, buy] : purchases) {
    SCOPED_TRACE(purchase);
    hurt();
    const int before = stats().maxHp;
    buy();
    play("wait 1");
    EXPECT_GT(stats().maxHp, before);
    EXPECT_EQ(stats().curHp, stats().maxHp);
  }
  EXPECT_EQ(card().ranGrade, 2);
}

// The level goes back to 1, and at once the Guardian has no more than its new maximum, and no more than it had.
TEST_F(GuardianHealthTest, ARebirthHealsNoGuardian) {
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole);
    bootTown("set MainLevel0 50");
    const int left = whole ? stats().maxHp : 1;
    stats().curHp = left;
    play("tap MainScreenOpen\ntap LevelUpButton(0)\ntap RebirthREScreenOpen\ntap RebirthLevelPlus\nwait 0.6");
    EXPECT_EQ(card().Level, 1);
    EXPECT_EQ(stats().curHp, std::min(left, stats().maxHp));
    play("kill");
  }
}

}  // namespace
}  // namespace vigil
