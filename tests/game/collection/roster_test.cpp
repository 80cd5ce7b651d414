/*
 * Stocks a save, boots the game on it and checks the roster through taps, saved keys and the live
 * cards. Keys are set before the boot that reads them, and the save outlasts a quit, so a test can
 * boot again on what the last run left. A member's record has seven digits: the tier, five extra
 * stats and a last digit. A unit in the bag has eight, with a flag before the last, so a move
 * between the two repacks the record.
 */
#include "collection_fixture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/bag/bag_cell.h"
#include "game/collection/panel/ability_receive.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/combat/fighters/player_params.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"

namespace vigil {
namespace {

using RosterTest = CollectionTest;

TEST_F(RosterTest, AWithdrawalWaitsForRoomAndReturnsTheCardsTier) {
  for (int slot = 0; slot < Bag::kDefaultSlots; ++slot) setUnit(slot, kBat, 10000001);
  setMember(0, kSlime, 3020012);
  set("Upgrade_Level4", 9);
  bootQuietly();
  play("tap UpgradeScreenOpen\ntap AbilityButton(0)\ntap RemoveButton\ntap RemoveItem");
  play("see \"Monster bag slots are full.\"");
  EXPECT_EQ(saved("UpgradeManager0"), kSlime);
  EXPECT_EQ(saved("Upgrade_Level4"), 9);

  // One free cell lets the withdrawal through. The raise before it takes the tier from 3 to 4, so
  // the member's 3020012 arrives in the bag as 40200102: tier 4, extras 0 2 0 0 1, flag 0, last
  // digit 2.
  bag().remove(*bag().cells()[0]);
  roster().member(kSlime)->UnitGradeText();
  roster().RemoveItem();
  play("wait 1");
  EXPECT_EQ(saved("UpgradeManager0"), 0);
  EXPECT_EQ(saved("Item_Split0"), 40200102);
}

TEST_F(RosterTest, AddGuardianLeavesARefusedUnitInTheBag) {
  setUnit(0, kSlime, 10000001);
  setMember(0, kSlime, 1000001);
  bootQuietly();
  play("tap BagScreenOpen\ntap AbilityReceiveButton(0)\ntap AddUnit\nsee \"same species\"\nquit");
  // Kinds 10 to 15 overwrite the slime in slot 0 as well, so this refusal can only come from the
  // full roster and not from the species.
  for (int slot = 0; slot < 6; ++slot) setMember(slot, 10 + slot, 1000001);
  bootQuietly();
  play("tap BagScreenOpen\ntap AbilityReceiveButton(0)\ntap AddUnit\nsee \"Guardian Slots are full.\"");
  EXPECT_EQ(saved("Inventory0"), kSlime);

  // The roster itself turns down a unit whose record no longer reads.
  play("quit");
  for (int slot = 0; slot < 6; ++slot) set(fmt::format("UpgradeManager{}", slot), 0);
  bootQuietly();
  play("tap BagScreenOpen\ntap AbilityReceiveButton(0)");
  // The unit booted with a good record, and the saved one changes while its panel is already open.
  // Three digits cannot fill a bag record's eight.
  WriteJson::instance->SetInt("Item_Split0", 123);
  play("tap AddUnit\nnosee \"Guardian slot added\"");
  EXPECT_EQ(roster().member(kSlime), nullptr);
  EXPECT_EQ(bag().curslotAmount, 1);
  EXPECT_EQ(saved("Inventory0"), kSlime);
}

TEST_F(RosterTest, LevelsStopAtTheCapWhereverItIs) {
  setMember(0, kSlime, 1000001);
  set("Upgrade_Level4", 98);
  set("goldcost", 10000000);
  bootQuietly();
  // One level is left below the cap of 99, so the hold buys it for 98 * 98 = 9604 gold and then
  // meets the cap. Holding on must charge nothing more.
  play("tap UpgradeScreenOpen\nhold UpgradeButton(0) 0.5\nsee \"Max level.\"");
  const UpgradeData& card = *roster().member(kSlime);
  EXPECT_EQ(card.costText->text(), "MAX");
  EXPECT_EQ(saved("goldcost"), 10000000 - 98 * 98);

  // Raising the cap does not by itself change the card, so UnitLevelBreak follows. The next price
  // is then 99 * 99 = 9801, and the longer hold buys the ten levels up to 109.
  roster().unitLevelMax += 10;
  roster().UnitLevelBreak();
  EXPECT_EQ(card.costText->text(), "9801");
  play("hold UpgradeButton(0) 2");
  EXPECT_EQ(saved("Upgrade_Level4"), 109);
  EXPECT_EQ(card.costText->text(), "MAX");
}

TEST_F(RosterTest, TheFighterGetsLevelExtraStatsPlusLevelsAndGems) {
  setMember(0, kSlime, 2100002);
  set("Upgrade_Level4", 10);
  set("Plus_Level3", 2);
  play("set Jewel_Slot_ID_0_4 1\nset Jewel_Slot_Rate_0_4 5\nset Jewel_Slot_ID_1_4 3\nset Jewel_Slot_Rate_1_4 2\nboot");
  const UpgradeData& card = *roster().member(kSlime);
  // The extra attack is the tier cubed, 2 * 2 * 2 = 8. The grade 5 gem adds half to everything,
  // the extra included: (136 + 8) * 3 / 2 = 216.
  constexpr int kBase = 4 + 32 + 100, kExtra = 8;
  EXPECT_EQ(card.thisUnit->get<PlayerParams>()->attackMin, (kBase + kExtra) * 3 / 2);
  EXPECT_EQ(card.jewelDrain, 2);
}

TEST_F(RosterTest, TheAuraDoesNotKeepHealingAGuardian) {
  setMember(0, kSlime, 1000001);
  set("Upgrade_Level4", 90);
  play("boot");
  const UpgradeData& card = *roster().member(kSlime);
  PlayerParams& stats = *card.thisUnit->get<PlayerParams>();
  stats.AuraValueOn();
  play("wait 1");
  // The aura has settled by now, so a full refill in the next second could only come from its
  // being applied again. Half the maximum leaves room for ordinary regeneration.
  stats.curHp = 1;
  play("wait 1");
  EXPECT_LT(stats.curHp, stats.maxHp / 2);
}

TEST_F(RosterTest, TheHerosPanelShowsTheChosenAvatar) {
  play("set Player03On 1\nset CurPlayerNum 3\nboot\ntap MainScreenOpen\ntap PlayerMainABOnOff");
  const AbilityReceive& panel = *UIManager::instance->playerAbilityScreen->get<AbilityReceive>();
  EXPECT_EQ(panel.UpgradeIcon->sprite, &scene().device().assets.sprite("heroes/hero_3"));
}

TEST_F(RosterTest, LeavingTheSocketsUnconfirmedKeepsTheGem) {
  setMember(0, kSlime, 1000002);
  setGem(0, 1, 6);
  play("boot");
  // The ways out run one after another in a single boot, so each also needs the one before it to
  // have put the gem back in the bag.
  for (const char* leave :
       {"tap CloseJewelEquip\ntap CloseThis", "tap CloseThis", "tap MainScreenOpen", "tap BagScreenClose"}) {
    SCOPED_TRACE(leave);
    play(
        "tap MainScreenOpen\ntap UpgradeScreenOpen\ntap AbilityButton(0)\ntap SetJewelEquip(0)\ntap "
        "AbilityReceiveButton(0)");
    // The gem sits in the socket before any confirmation, which is why leaving has to take it out
    // again.
    EXPECT_EQ(roster().member(kSlime)->jewelOptions[0].jewelId, 1);
    play(leave);
    EXPECT_FALSE(gems().jewelEquip);
    EXPECT_FALSE(gems().cells()[0]->checkOn);
    EXPECT_EQ(roster().member(kSlime)->jewelOptions[0].jewelId, 0);
  }
}

TEST_F(RosterTest, EachTryAtATierIsPaidUntilTheTopIsReached) {
  setMember(0, kSlime, 6100001);
  set("diacost", 1999);
  const std::string offer = "tap UpgradeScreenOpen\ntap AbilityButton(0)\ntap UnitGradeUpScreen\n";
  bootQuietly();
  // Below the top tier the member's panel names the price that the confirmation asks.
  const auto price = [] { return UIManager::instance->UnitAbilityScreen->get<AbilityReceive>()->costText; };
  play("tap UpgradeScreenOpen\ntap AbilityButton(0)");
  EXPECT_EQ(price()->text(), "2000");
  EXPECT_TRUE(price()->object().activeInHierarchy());
  // The purse is one diamond short of the price, and the refused try must leave it at 1999.
  play("tap UnitGradeUpScreen\nsee \"Success Rate 20%\"\ntap UnitGradeUp01\nsee \"Not enough diamonds.\"\nquit");
  EXPECT_EQ(saved("diacost"), 1999);

  constexpr int kRich = 1000000, kArchiveReward = 5;
  set("diacost", kRich);
  bootQuietly();
  int tries = 0;
  // At one chance in five, a hundred tries all fail about twice in ten billion runs. They cost at
  // most 200000 diamonds, so the purse cannot run dry first.
  for (; tries < 100 && roster().member(kSlime)->ranGrade < kTopTier; ++tries) play(offer + "tap UnitGradeUp01");
  EXPECT_EQ(saved("Upgrade_Split4"), 7100001);
  // Failed tries are paid like the successful one, and the archive's reward comes in once. With 5
  // tries the purse holds 1000000 - 10000 + 5 = 990005.
  EXPECT_EQ(saved("diacost"), kRich - 2000 * tries + kArchiveReward);
  EXPECT_EQ(roster().member(kSlime)->attPlus, 343);
  // At the top the raise has no price left to show.
  play("tap UpgradeScreenOpen\ntap AbilityButton(0)");
  EXPECT_FALSE(price()->object().activeInHierarchy());
  play("tap UnitGradeUpScreen\nsee \"G tiers cannot be enhanced.\"\nexpect diacost == " +
       std::to_string(saved("diacost")));
}

}  // namespace
}  // namespace vigil
