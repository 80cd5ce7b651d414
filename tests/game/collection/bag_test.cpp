/*
 * Checks the bags of units and gems, the roster and the synthesis box against the values in the
 * save. Most tests write raw entries first, then boot the game so that it reads and repairs them,
 * act through screens or direct calls, and compare the saved values or the live cells. Entries
 * must be written before the boot. Where a test kills the game and boots it again, it shows that
 * the result had reached the save without an orderly exit.
 */
#include "collection_fixture.h"
#include "engine/widgets/label.h"
#include "game/collection/bag/bag_cell.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/texts/translation_manager.h"
#include "playtest/saves.h"

namespace vigil {
namespace {

using BagTest = CollectionTest;

TEST_F(BagTest, DamagedEntriesArePassedOverAndTheRestIsKept) {
  // Of the three units, gems and members only the last of each is sound; the others have a kind,
  // grade or record that cannot be right. The unit and the gem stay in slot 2, while the member
  // moves up to the first place of the roster.
  setUnit(0, 95, 10000001);
  setUnit(1, kSlime, 123);
  setUnit(2, kBat, 20000003);
  setGem(0, 7, 1);
  setGem(1, 1, 0);
  setGem(2, 3, 4);
  setMember(0, -1, 1000001);
  setMember(1, kSlime, 9);
  setMember(2, kBunny, 1000002);
  set("Jewel_Slot_ID_0_2", 1);
  set("Jewel_Slot_Rate_0_2", kLargestInt);
  set("BagSlotCount", -1);
  play("boot");

  EXPECT_EQ(bag().slotAmount, 35);
  EXPECT_EQ(bag().curslotAmount, 1);
  EXPECT_EQ(gems().curslotAmount, 1);
  EXPECT_EQ(saved("Item_Split2"), 20000003);
  EXPECT_EQ(saved("Jewel_Grade2"), 4);
  EXPECT_EQ(savedRow("UpgradeManager", 3), (std::vector{kBunny, 0, 0}));
}

TEST_F(BagTest, ACapacityBelowTheDefaultReadsAsTheDefaultAndIsNoCheaper) {
  set("BagSlotCount", 20);
  set("JewelSlotCount", 1);
  bootQuietly();
  // The capacity is corrected only as it is read: the save still says 20 and 1 at the end. The
  // next slot is priced from the corrected capacity, so with no diamonds the purchase is refused.
  EXPECT_EQ(bag().slotAmount, 35);
  EXPECT_EQ(gems().slotAmount, 35);
  play(
      "tap BagScreenOpen\ntap BuyBagSlotScreenOpen\ntap AddToBagSolt1\nsee \"Not enough diamonds.\"\n"
      "expect diacost == 0\nexpect BagSlotCount == 20\nwait 1.1\ntap Cancel\ntap OpenItemUI(1)\ntap "
      "BuyBagSlotScreenOpen\n"
      "tap AddToBagSolt1\nsee \"Not enough diamonds.\"\nexpect diacost == 0\nexpect JewelSlotCount == 1");
}

// A bag grows only as far as a save keeps it, and that last slot is still there after a restart.
TEST_F(BagTest, NoSlotIsSoldThatTheSaveCannotKeep) {
  // The price rises by 10 with each slot, and at the default of 35 slots the formula gives 10. It
  // is worked out here independently of the game's own bagSlotPrice.
  constexpr int kRich = 200000, kLastPrice = (Bag::kMostSlots - 1) * 10 - 340;
  set("BagSlotCount", Bag::kMostSlots - 1);
  set("JewelSlotCount", Bag::kMostSlots - 1);
  set("diacost", kRich);
  bootQuietly();
  const UIManager& ui = *UIManager::instance;
  for (const char* open : {"tap BagScreenOpen", "tap OpenItemUI(1)"}) {
    SCOPED_TRACE(open);
    play(std::string(open) + "\ntap BuyBagSlotScreenOpen\nsee \"Would you like to add a bag slot?\"\nsee \"Increase\"");
    EXPECT_EQ(ui.BuyBagSlotDia->text(), std::to_string(kLastPrice));
    play("tap AddToBagSolt1");
    EXPECT_EQ(ui.BuyBagSlotDia->text(), texts().maxString);
    EXPECT_EQ(ui.nextBagSlot->text(), std::to_string(Bag::kMostSlots));
    // The offer no longer reads as one.
    play("see \"This bag already has all the slots it can hold.\"\nnosee \"Would you like\"\nnosee \"Increase\"");
    // A further try is refused and costs nothing, which the final balance confirms: it lacks
    // exactly one price for each of the two bags.
    play("tap AddToBagSolt1\nsee \"Cannot add any more slots.\"\nwait 1.1\ntap Cancel");
  }
  play("kill\nboot");
  EXPECT_EQ(bag().slotAmount, Bag::kMostSlots);
  EXPECT_EQ(gems().slotAmount, Bag::kMostSlots);
  EXPECT_EQ(saved("diacost"), kRich - 2 * kLastPrice);
}

// An older build sold slots beyond the largest capacity and filed a unit and a gem there. They move into the lowest
// free slots, and each slot that the save cannot keep is paid back at its price, once.
TEST_F(BagTest, WhatLiesBeyondTheLargestCapacityMovesInAndItsSlotIsPaidBack) {
  // Slots count from 0, so the index kMostSlots is the first one that the save cannot keep, and a
  // count of kBeyond + 1 just includes it.
  constexpr int kBeyond = Bag::kMostSlots, kSlotPrice = 49'660, kRecord = 30200102;
  set("BagSlotCount", kBeyond + 1);
  set("JewelSlotCount", kBeyond + 1);
  setUnit(0, kBunny, 10000001);
  setUnit(kBeyond, 13, kRecord);
  setGem(kBeyond, 3, 2);
  set(fmt::format("Jewel_Lock{}", kBeyond), 1);
  bootQuietly();
  ASSERT_EQ(MainManager::bagSlotPrice(kBeyond), kSlotPrice);
  // The second pass repeats every check after a restart: nothing may move again, and the diamonds
  // must stay at 2 * 49660 = 99320, one slot for each bag, instead of doubling.
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    EXPECT_EQ(bag().curslotAmount, 2);
    EXPECT_EQ(gems().curslotAmount, 1);
    EXPECT_EQ(savedRow("Inventory", 2), (std::vector{kBunny, 13}));
    EXPECT_EQ(saved("Item_Split1"), kRecord);
    EXPECT_EQ(saved("JewelManager0"), 3);
    EXPECT_EQ(saved("Jewel_Grade0"), 2);
    // The lock was saved under the old slot number and has to follow the gem to slot 0.
    EXPECT_TRUE(gems().cells()[0]->itemLock);
    EXPECT_EQ(saved(fmt::format("Inventory{}", kBeyond)), 0);
    EXPECT_EQ(saved(fmt::format("JewelManager{}", kBeyond)), 0);
    EXPECT_EQ(saved("BagSlotCount"), Bag::kMostSlots);
    EXPECT_EQ(saved("JewelSlotCount"), Bag::kMostSlots);
    EXPECT_EQ(saved("diacost"), 2 * kSlotPrice);
    play("kill\nboot");
  }
}

// No wallet could have paid for that many slots: the count is damaged, and read as the largest capacity, as before.
TEST_F(BagTest, ACapacityThatNoPurchaseReachesPaysNothingBack) {
  set("BagSlotCount", kLargestInt);
  set("JewelSlotCount", Bag::kMostSlots + 50'000);
  set("diacost", 7);
  bootQuietly();
  EXPECT_EQ(bag().slotAmount, Bag::kMostSlots);
  EXPECT_EQ(gems().slotAmount, Bag::kMostSlots);
  EXPECT_EQ(saved("diacost"), 7);
}

// With no free slot a unit beyond the largest capacity waits in the save, and comes in once a slot is free.
TEST_F(BagTest, AUnitBeyondAFullBagWaitsForAFreeSlot) {
  // Three slots lie beyond the capacity, at kMostSlots, kMostSlots + 1 and kMostSlots + 2, and the
  // unit is in the last. Each is paid back at its own price: 49660, 49670 and 49680.
  constexpr int kBeyond = Bag::kMostSlots + 2;
  std::string full = fmt::format("set BagSlotCount {}\n", kBeyond + 1);
  for (int slot = 0; slot < Bag::kMostSlots; ++slot)
    full += fmt::format("set Inventory{0} 4\nset Item_Split{0} 10000001\n", slot);
  for (int slot = Bag::kMostSlots; slot < kBeyond; ++slot) full += fmt::format("set Inventory{} 0\n", slot);
  play(full);
  setUnit(kBeyond, 13, 30200102);
  bootQuietly();
  EXPECT_EQ(bag().curslotAmount, Bag::kMostSlots);
  // The slots are already paid back although the unit has not moved in. Its entry must survive the
  // lowering of the capacity, or the unit would be lost.
  EXPECT_EQ(saved(fmt::format("Inventory{}", kBeyond)), 13);
  EXPECT_EQ(saved("diacost"), 49'660 + 49'670 + 49'680);

  bag().remove(*bag().cells()[7]);
  // The short wait lets the removal reach the save before the kill. On the next boot the unit
  // takes slot 7, its old entry is cleared, and nothing is paid a second time.
  play("wait 0.1\nkill\nboot");
  EXPECT_EQ(bag().curslotAmount, Bag::kMostSlots);
  EXPECT_EQ(saved("Inventory7"), 13);
  EXPECT_EQ(saved(fmt::format("Inventory{}", kBeyond)), 0);
  EXPECT_EQ(saved("diacost"), 49'660 + 49'670 + 49'680);
}

// The roster stops at its most slots, and its offer says so instead of naming a price.
TEST_F(BagTest, AFullRosterIsOfferedNoSlotForAPrice) {
  set("MemberslotCount", MainManager::kMostMemberSlots);
  set("diacost", 100000);
  bootQuietly();
  play("tap UpgradeScreenOpen\ntap BuyMemberSlotScreenOpen");
  const UIManager& ui = *UIManager::instance;
  EXPECT_EQ(ui.buyMemberSlotDia->text(), texts().maxString);
  EXPECT_EQ(ui.nextMemberSlot->text(), std::to_string(MainManager::kMostMemberSlots));
  play("see \"You already have every Guardian slot.\"\nnosee \"Add Guardian Slot?\"\nnosee \"Increase\"");
  play("tap AddToSolt1\nsee \"Cannot add any more slots.\"");
  EXPECT_EQ(saved("diacost"), 100000);
  EXPECT_EQ(saved("MemberslotCount"), MainManager::kMostMemberSlots);
}

TEST_F(BagTest, OpeningSortsBothBagsAndMovesTheirRecordsAlong) {
  // The first digit of a record is the unit's tier. Tier 5 comes first, and of the two units of
  // tier 3 the record 31000002 goes before 30000011.
  setUnit(1, kBunny, 30000011);
  setUnit(3, kSlime, 31000002);
  setUnit(4, kBunny, 50000003);
  setGem(0, 5, 3);
  setGem(2, 2, 3);
  setGem(3, 6, 4);
  set("Jewel_Lock0", 1);
  play("boot\ntap BagScreenOpen");

  EXPECT_EQ(savedRow("Inventory", 5), (std::vector{kBunny, kSlime, kBunny, 0, 0}));
  EXPECT_EQ(savedRow("Item_Split", 3), (std::vector{50000003, 31000002, 30000011}));
  // The gem of grade 4 leads, then the two of grade 3 with the lower kind first. The lock set on
  // gem 5 in slot 0 must end up with it in slot 2.
  EXPECT_EQ(savedRow("JewelManager", 4), (std::vector{6, 2, 5, 0}));
  EXPECT_EQ(savedRow("Jewel_Lock", 3), (std::vector{0, 0, 1}));
}

TEST_F(BagTest, NewcomersAreSavedAtOnceLockedByKindAndRefusedWhenFull) {
  // Both bags full but for their first slot.
  for (int slot = 1; slot < Bag::kDefaultSlots; ++slot) {
    setUnit(slot, kBunny, 10000001);
    setGem(slot, 1, 1);
  }
  set("CollectionAllLock3", 1);
  bootQuietly();
  // The first round fills the one free slot of each bag, and the second finds both full and is
  // refused. Only one tick passes before the kill, so the newcomer must have been saved at once.
  for (const int kind : {kSlime, kBat}) {
    bag().AddItem(kind, true, false, 0, 0, false);
    gems().AddJewel(1, true, false, 0, 0, 0, nullptr);
  }
  play("wait 0.02\nsee \"Gems bag slots are full.\"\nkill\nboot");

  ASSERT_EQ(bag().curslotAmount, Bag::kDefaultSlots);
  EXPECT_EQ(bag().cells()[0]->id, kSlime);
  EXPECT_TRUE(bag().cells()[0]->itemLock);
  EXPECT_EQ(saved("Inventory0"), kSlime);
  EXPECT_EQ(gems().curslotAmount, Bag::kDefaultSlots);
}

// How often the info line came up with the text in a fight of so many seconds.
int timesTold(Playtest& game, std::string_view text, double seconds) {
  const CostManager& wallet = *CostManager::instance;
  int told = 0;
  bool shown = false;
  for (int64_t tick = ticksIn(seconds); tick > 0; --tick) {
    game.tick();
    const bool now = wallet.infoScreen->activeInHierarchy() && wallet.infoScreenText->text() == text;
    // Counts only the change from not shown to shown: a message that stays up for many ticks is
    // one telling, and so is one renewed while it is still on the screen.
    told += now && !shown;
    shown = now;
  }
  return told;
}

TEST_F(BagTest, AFullBagSaysSoOnceEachTimeItFillsWhileTheDropsOfAFightKeepComing) {
  // Field stages on repeat, where every kill leaves a grave that may hold a gem.
  play(saveScript("late") +
       "set timeAttTicket 999\nboot\nwait 10\ntap AutoButton\ntap TimeAttOpen\ntap SaveEnterCurStage(1)\n"
       "tap CheckAutoStage\ntap EnterCurStage");
  // The late save must already have a full gem bag, or the counts below would prove nothing.
  ASSERT_TRUE(gems().full());
  EXPECT_EQ(timesTold(playtest(), "Gems bag slots are full.", 180), 1);

  // The gem that fills it again is told of by none; the next is refused and told of, however long the drops take.
  gems().remove(*gems().cells().front());
  EXPECT_EQ(timesTold(playtest(), "Gems bag slots are full.", 360), 1);
  EXPECT_TRUE(gems().full());
}

TEST_F(BagTest, ABulkSaleTakesAndPaysOnlyWhatItListedAndIsStillUnlocked) {
  setUnit(0, kSlime, 20000001);
  setUnit(1, kBunny, 20000001);
  play("boot\ntap BagScreenOpen\ntap RemoveItemTierAmount\ntap RemoveItem(2)");
  // The sale is listed by now. Locking one listed unit and adding another of tier 2 must both be
  // respected when it is confirmed: the locked one is passed over, and the newcomer was never on
  // the list.
  bag().cells()[1]->LockThisItem();
  bag().AddItem(kBat, true, false, 2, 0, true);
  play("tap RemoveItemDatas");

  EXPECT_EQ(savedRow("Inventory", 3), (std::vector{0, kBunny, kBat}));
  // The price of the slime alone, 8 + 100 = 108 gold.
  EXPECT_EQ(saved("goldcost"), 8 + 2 * 50);
}

TEST_F(BagTest, TheAutomaticSaleAlsoTakesAUnitOutOfTheSynthesisBox) {
  for (int slot = 0; slot < 3; ++slot) setUnit(slot, kSlime, 20000001);
  setUnit(3, kBat, 30000001);
  play("boot\ntap BagScreenOpen\ntap MixBoxScreenOpen");
  // Opening the bag has sorted it: the bat of tier 3 is now in slot 0 and the three slimes are in
  // slots 1 to 3.
  for (int slot = 1; slot <= 3; ++slot) bag().cells()[slot]->AbilityReceiveButton();
  EXPECT_EQ(MixBox::instance->probability, 30);
  bag().setAutoSell(true);
  play("wait 32");

  // With its units sold the box must be empty again, otherwise it would still offer a synthesis of
  // units that no longer exist. The bat is not sold.
  EXPECT_EQ(MixBox::instance->probability, 0);
  EXPECT_EQ(savedRow("Inventory", 4), (std::vector{kBat, 0, 0, 0}));
}

TEST_F(BagTest, TheSynthesisBoxRefusesLockedTopTierAndMixedContent) {
  setUnit(0, kSlime, 70000001);
  // The 1 in the tens place of the record marks the unit as locked.
  setUnit(1, kSlime, 20000011);
  for (int slot = 2; slot < 5; ++slot) setUnit(slot, kSlime, 10000001);
  setGem(0, 1, 1);
  bootQuietly();
  play("tap BagScreenOpen\ntap MixBoxScreenOpen");
  for (BagCell* cell : bag().cells()) cell->AbilityReceiveButton();
  // All five units were offered, but the box took only the three unlocked slimes of tier 1; the
  // top tier and the locked one were turned away.
  EXPECT_EQ(MixBox::instance->probability, 30);

  gems().cells()[0]->AbilityReceiveButton();
  // A gem among units empties the box instead of joining them. All five units are still in the bag
  // afterwards, and none is left ticked.
  EXPECT_EQ(MixBox::instance->probability, 0);
  play("see \"Synthesis unavailable.\"\ntap ClosetheMixBox");
  EXPECT_EQ(bag().curslotAmount, 5);
  EXPECT_FALSE(bag().cells()[2]->checkOn);
}

TEST_F(BagTest, AnAutoSynthesisUsesOnlyTickedUnlockedTiersAndHoldsTheScreen) {
  for (int slot = 0; slot < 3; ++slot) setUnit(slot, kBat, 40000001);
  for (int slot = 3; slot < 15; ++slot) setUnit(slot, kSlime, 10000001);
  setUnit(15, kBunny, 10000011);
  play("boot\ntap BagScreenOpen\ntap OpenCheckBox\ntap CheckMix(0)\ntap AutoMixButton");
  // While the synthesis runs the button of another screen cannot be tapped, which the script
  // reports by throwing. The back key is held off too and must not bring up the quit dialog.
  EXPECT_ANY_THROW(play("tap UpgradeScreenOpen"));
  play("back\nnosee QuitGame\nwait 4");

  // Indexed by the tier itself, hence one element more than the top tier.
  std::array<int, kTopTier + 1> byTier{};
  for (const BagCell* cell : bag().cells()) ++byTier[cell->ranGrade];
  EXPECT_FALSE(bag().autoMix);
  EXPECT_EQ(byTier[4], 3);
  // The locked bunny is all that remains of tier 1. The bats show that a tier without a tick is
  // left alone, although there are three of them.
  EXPECT_EQ(byTier[1], 1);
  EXPECT_GE(byTier[2], 1);  // nine always merge, the other three may not
}

}  // namespace
}  // namespace vigil
