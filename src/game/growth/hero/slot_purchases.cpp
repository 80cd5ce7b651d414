// More room for Guardians, monsters and gems, for diamonds.
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int64_t kFirstBagSlotPrice = 10;

// False means that the player has been told and nothing was taken, so a caller can simply return.
bool payForSlot(int price) {
  CostManager& wallet = *CostManager::instance;
  if (wallet.diacost < price) {
    wallet.NotEnoughCost(texts().textInfo[info::kNotEnoughDiamonds]);
    return false;
  }
  wallet.SubToDia(price);
  return true;
}

void buySlot(Bag& bag, const char* key) {
  // A full bag is refused before the payment, so no diamonds go on a slot that cannot be added.
  if (bag.atLargest()) return CostManager::instance->NotEnoughCost(texts().textInfo[info::kNoMoreSlots]);
  // The price goes by the slots held now, so it has to be worked out before the count is raised.
  if (!payForSlot(MainManager::bagSlotPrice(bag.slotAmount))) return;
  ++bag.slotAmount;
  bag.SetSlot();
  WriteJson::instance->SetInt(key, bag.slotAmount);
}

}  // namespace

// Grows with the square of the slots held: the step from 4 to 5 costs 4 * 4 * 100 = 1600.
int MainManager::memberSlotPrice(int slots) { return satMul(slots, slots, 100); }
// From the default capacity the first slot costs 10 and each further one 10 more.
int MainManager::bagSlotPrice(int slots) { return saturate(std::max(int64_t{slots} * 10 - 340, kFirstBagSlotPrice)); }

void MainManager::AddToSolt1() {
  const int slots = SummonManager::instance->slotCount;
  if (slots >= kMostMemberSlots) return CostManager::instance->NotEnoughCost(texts().textInfo[info::kNoMoreSlots]);
  if (payForSlot(memberSlotPrice(slots))) AddToSoltRebirth();
}

// Adds a slot without a charge and without looking at kMostMemberSlots; AddToSolt1 has dealt with
// both before it calls this.
void MainManager::AddToSoltRebirth() {
  SummonManager& summons = *SummonManager::instance;
  ++summons.slotCount;
  summons.SetSlot();
  WriteJson::instance->SetInt("MemberslotCount", summons.slotCount);
  UpgradeManager::instance->AddSlot();
}

void MainManager::AddToBagSolt1() {
  // One button serves both bags: any jewelbuttonNum but 0 sends the purchase to the gems.
  if (Inventory::instance->jewelbuttonNum != 0) return AddToJewelBagSolt1();
  buySlot(*Inventory::instance, "BagSlotCount");
}

void MainManager::AddToJewelBagSolt1() { buySlot(*JewelManger::instance, "JewelSlotCount"); }

}  // namespace vigil
