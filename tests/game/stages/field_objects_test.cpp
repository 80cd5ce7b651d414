/*
 * Tests what can be found, tapped or placed on the field: chests, graves, coins, the pig, potions,
 * portals and the guardians' posts. Most tests clear a stage or stay at home, put the object at a
 * known spot, touch it there by script, and then compare the wallet or the object's state. Amounts
 * are compared as differences where gold may already have been earned. The odds are measured by
 * drawing many times from one chest and one grave, without the script.
 */
#include <fmt/format.h>

#include <map>

#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/field/coin_spill.h"
#include "game/stages/field/event_unit.h"
#include "game/stages/field/grave.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/modes/battlefield.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

class FieldObjects : public StagesTest {
 protected:
  // A stage with nothing on it that could earn gold or take a tap.
  void enterEmptyStage(int id) {
    enterStage(id);
    battlefield::dismissEnemies();
    battlefield::placeHero({0, 0});
    play("wait 1");
  }

  // The position is read when the script's text is built, before any of its lines run. An object
  // must therefore be put in place before this is called, and stay there until the tap or drag is
  // played.
  static std::string pointOf(const Object& object, float height) {
    return onField(object.position() + Vec2{0, height});
  }
};

TEST_F(FieldObjects, AChestOpensOnceAndAnotherTakesItsPlace) {
  boot();
  enterEmptyStage(1);
  Object& chest = *scene().findWithTag("EventChest");
  chest.setPosition({-2.5f, 2});
  play("wait 0.1\ntap " + pointOf(chest, 0.4f));
  EXPECT_TRUE(chest.get<EventUnit>()->alreadyOpen);
  EventUnit::CloseUI();
  // A second opening of the same chest must show no window, which is why CloseUI must not be seen
  // afterwards.
  chest.get<EventUnit>()->OpenUI();
  play("nosee CloseUI\nwait 2");
  EXPECT_FALSE(chest.activeSelf());
  EXPECT_EQ(scene().allWithTag("EventChest").size(), 1u);
}

TEST_F(FieldObjects, AChestsGoldIsPaidAsOfferedThoughTheStageHasEnded) {
  boot();
  enterEmptyStage(7);
  UIManager::instance->EventChestGoldOpen();
  // The offer is made in stage 7 and taken only after the party has gone home. It must still pay
  // the 700 of that stage.
  stages().HomeTown();
  play("wait 4\ntap EventChestAddGold\nexpect goldcost == 700");
}

TEST_F(FieldObjects, ChestsAndGravesKeepTheirOdds) {
  constexpr int kDraws = 20000;
  boot();
  enterEmptyStage(1);
  UIManager& ui = *UIManager::instance;
  CostManager& wallet = *CostManager::instance;
  std::map<std::string, int> seen;
  const auto countDrops = [&](const std::string& source) {
    // Takes the amount out of the wallet and leaves zero, so that the next count holds only what
    // its own draw gave.
    seen[source + " meat"] += std::exchange(wallet.meatAmount, 0);
    seen[source + " stones"] += std::exchange(wallet.mithril, 0);
  };
  EventUnit& chest = *scene().findWithTag("EventChest")->get<EventUnit>();
  UnitManager::instance->GraveGenerate({0, 0}, 4);
  Grave& grave = *scene().findWithTag("Grave")->get<Grave>();
  for (int draw = 0; draw < kDraws; ++draw) {
    chest.ResetalreadyOpen();
    chest.OpenUI();
    seen["chest gold"] += ui.EventChestGoldScreen->activeSelf();
    seen["chest diamonds"] += ui.EventChestScreen->activeSelf();
    countDrops("chest");
    // The gold and diamond counts read whether a screen is active, so one left open would be
    // counted again in the next draw.
    EventUnit::CloseUI();
    // Routines left over from the last reset are stopped first, so that they cannot act in the
    // middle of this draw.
    grave.stopAllRoutines();
    grave.ResetThis();
    countDrops("grave");
  }

  // Chances for a single draw. For the chest's gold, 0.2 + 0.1 * 250 / 99 is about 0.4525, or some
  // 9050 finds in 20000 draws.
  const std::pair<const char*, double> odds[] = {{"chest gold", 0.2 + 0.1 * (80 + 80 + 90) / 99},
                                                 {"chest diamonds", 0.4},
                                                 {"chest meat", 0.1 * 19 / 99},
                                                 {"chest stones", 0.1 * 9 / 99},
                                                 {"grave meat", 15.0 / 99 * 14 / 99},
                                                 {"grave stones", 15.0 / 99 * 9 / 99 * 9 / 99}};
  for (const auto& [outcome, chance] : odds) {
    // The margin is four times the square root of the expected count, so it is relatively wider
    // for rare finds: 8000 diamonds may be off by about 358, while some 25 grave stones may be off
    // by 20.
    EXPECT_NEAR(seen[outcome], kDraws * chance, 4 * std::sqrt(kDraws * chance)) << outcome;
  }
}

TEST_F(FieldObjects, TheDungeonsCoinsPayOnceHoweverTheyAreCollected) {
  boot("set DfLevel 40");
  for (const std::string way : {"touch", "tap GoldButton", "wait 3"}) {
    SCOPED_TRACE(way);
    // The treasure alone, with no fight to earn gold in.
    UIManager::instance->dfonButton->setActive(true);
    defence().offense_spot->setActive(true);
    play("wait 1.3");
    Object& coin = *scene().findWithTag("gold");
    coin.setPosition({0, -3});
    // No more coins may spill, or the gain would not be that of this one coin.
    defence().offense_spot->get<CoinSpill>()->stopAllRoutines();
    const int before = saved("goldcost");
    // "touch" stands for a tap on the coin itself, whose place is known only now; the other two
    // ways are scripts already.
    play("wait 0.1\n" + (way == "touch" ? "tap " + pointOf(coin, 0) : way));
    EXPECT_FALSE(coin.activeSelf());
    defence().offense_spot->setActive(false);
    // The wait comes before the gold is compared, so that a late second payment would show up in
    // the difference.
    play("wait 4\nnosee GoldButton");
    EXPECT_EQ(saved("goldcost") - before, 40);
  }
}

TEST_F(FieldObjects, ThePigPaysAtItsOwnPaceForAHeldTouchAndLeaves) {
  boot();
  enterEmptyStage(7);
  MonsterManager::instance->EventHamjelUnitSpon();
  play("wait 3");
  Object& pig = *MonsterManager::instance->newObj;
  battlefield::placeHero(pig.position() + Vec2{0, -3});
  play("wait 0.5");
  const int before = saved("goldcost");
  play("hold " + pointOf(pig, 0.6f) + " 0.78");
  // Four payments of 7 within the 0.78 seconds held, 28 gold in all.
  EXPECT_EQ(saved("goldcost") - before, 4 * 7);
  play("wait 20");
  EXPECT_FALSE(pig.activeSelf());
}

TEST_F(FieldObjects, APotionIsTakenByATapOrVanishes) {
  boot();
  for (const char* script : {"tap PotionOpen", "wait 7\nsee PotionOpen\nwait 0.3"}) {
    MonsterManager::instance->EventDFPotionSpon({0, 0});
    play(script);
    play("nosee PotionOpen");
  }
}

TEST_F(FieldObjects, AGuardiansCoinIsCollectedByATap) {
  boot();
  SummonManager::instance->AddUnitTest(4);
  // The gold is still zero when the mark appears, so it is the tap that pays.
  play("until TouchGold 300\nexpect goldcost == 0\ntap TouchGold\nnosee TouchGold\nexpect goldcost > 0");
}

TEST_F(FieldObjects, AStagesPortalLeadsStraightToAnotherOnceItHasRecharged) {
  boot("set StageLimit1 2");
  enterEmptyStage(1);
  stages().newPortal->setPosition({0, 1});
  const std::string tapPortal = "tap " + pointOf(*stages().newPortal, 1.4f);
  // This first tap comes too soon and is answered with a message. The same point is tapped again
  // after 15 seconds.
  play("wait 0.1\n" + tapPortal + "\nsee \"It takes a little time\"\nwait 15");
  play(tapPortal + "\ntap SaveEnterCurStage(2)\ntap EnterCurStage\nwait 3");
  EXPECT_EQ(stages().curStageId, 2);
}

TEST_F(FieldObjects, EveryGraveOfTheFairyTownDropsAGem) {
  boot();
  stages().fairyTownOn = true;
  for (int i = 0; i < 3; ++i) UnitManager::instance->GraveGenerate({0, 0}, 4);
  play("wait 3.1\nexpect JewelManager2 > 0\nexpect JewelManager3 == 0");
  EXPECT_EQ(scene().findWithTag("Grave"), nullptr);
}

TEST_F(FieldObjects, AGuardianKeepsItsPostAcrossATripUntilReleased) {
  boot();
  SummonManager::instance->AddUnitTest(4);
  // While guardians are being placed the defence cannot be started.
  play("tap HoldONOff\ntap DFButtonSet\nsee \"You cannot begin\"");
  UnitFSM& guardian = *UnitManager::instance->units.at(0)->get<UnitFSM>();
  const Object& post = *defence().cur_dfMaps[0]->get<NPCManager>()->holdPos.back();
  guardian.setPosition({1.2f, -2.8f});
  play("wait 0.1\ndrag " + pointOf(guardian.object(), 0.3f) + " " + pointOf(post, 0.3f) + "\nwait 0.5");
  ASSERT_TRUE(guardian.holdOn);

  // Placement ends by itself when the party leaves.
  enterStage(1);
  EXPECT_FALSE(defence().holdPosOnOff);
  // On the trip the guardian is released and goes with the hero, yet its post is remembered: once
  // home it holds again and stands there without a new drag.
  EXPECT_FALSE(guardian.holdOn);
  EXPECT_LT(distance(guardian.position(), battlefield::hero().position()), 10);
  stages().HomeTown();
  play("wait 5");
  EXPECT_TRUE(guardian.holdOn);
  EXPECT_LT(distance(guardian.position(), post.position()), 0.1f);

  play("tap HoldONOff\nwait 1\ntap " + pointOf(post, 0.3f) + "\ntap HoldOff");
  // Both must be cleared, since a saveHold left set would outlast the release.
  EXPECT_FALSE(guardian.holdOn || guardian.saveHold);
}

}  // namespace
}  // namespace vigil
