// The goods that grant at once.
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/owed_rewards.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/shop/shop_formulas.h"
#include "game/meta/video/ad_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kGiftDiamonds = 100;  // of the starter pack and the hidden chest
constexpr int kLevelsPerBreak = 10;
constexpr int kMeatPack = 10;
// The limit at which the shop stops selling meat: with 99 in store a pack can still be bought,
// with 100 it cannot.
constexpr int kMeatStore = 100;
constexpr int kBundleDiamonds = 300;
constexpr int kBundleStones = 300;
constexpr int kBundleTickets = 100;
// Used for both raises: 3 times 10 levels on the cap, and 3 skill slots.
constexpr int kBundleBreaks = 3;

void grantDiamondPack(int diamonds, const char* countKey) {
  CostManager::instance->AddToDia(diamonds);
  // Tallies the purchases of this pack; satAdd holds the tally at the largest int instead of
  // letting it wrap.
  saveValue(countKey, satAdd(loadCount(countKey), 1));
}

// False when it was taken before.
bool takeOnce(bool& taken, const char* key) {
  // Sets the flag and tests its old value in one step, so a second call leaves before anything is
  // saved. Callers must return on false before they grant.
  if (std::exchange(taken, true)) return false;
  saveValue(key, 1);
  return true;
}

void raiseLevelCap(int levels) {
  UpgradeManager& roster = *UpgradeManager::instance;
  roster.unitLevelMax = satAdd(roster.unitLevelMax, levels);
  roster.UnitLevelBreak();
}

}  // namespace

void CashShopManager::loadGoods() {
  oneChance = loadCount("OneChance") > 0;
  eventBox01 = loadCount("EventBox01") > 0;
  rewardBundlePackageOn = loadCount("RewardBundlePackage") > 0;
  for (LimitBreak* good : {&summonLevelLimitBreak, &skillSlotLimitBreak}) {
    good->count = loadCount(good->key, kLimitBreaks);
  }
  evBox01->setActive(!eventBox01);
  showGoods();
}

void CashShopManager::showGoods() {
  oneChanceButton->interactable = !oneChance;
  bundleButton->interactable = !rewardBundlePackageOn;
  for (const LimitBreak* good : {&summonLevelLimitBreak, &skillSlotLimitBreak}) {
    good->button->interactable = good->count < kLimitBreaks;
    // With one break taken the text starts with 2. The count must stay between 0 and kLimitBreaks,
    // or the text would show a negative number.
    good->text->setText(std::to_string(kLimitBreaks - good->count) + texts().textInfo[info::kTimesLeft]);
  }
}

void CashShopManager::Dia100() { grantDiamondPack(100, "dia100Conut"); }

void CashShopManager::Dia1000() {
  grantDiamondPack(1000, "dia1000Conut");
  UnitManager::instance->grantAvatar(3);
}

void CashShopManager::Dia4000() {
  grantDiamondPack(4000, "dia4000Conut");
  UnitManager::instance->grantAvatar(4);
}

// Credits 20000 diamonds and tallies under dia10000Conut: go by the arguments here, not by the
// method's name.
void CashShopManager::Dia15000() { grantDiamondPack(20000, "dia10000Conut"); }

void CashShopManager::OneChance() {
  if (!takeOnce(oneChance, "OneChance")) return;
  // Sets the pass for this run. On later starts loadPasses sets it again from oneChance, through
  // ownsAdPassForGood.
  ADManager::instance->adPass = 1;
  saveValue("ADPass", 1);
  CostManager::instance->AddToDia(kGiftDiamonds);
  UnitManager::instance->grantAvatar(2);
  // Disables the button at once; the flag alone would not change what is on screen.
  showGoods();
}

void CashShopManager::EventBox01() {
  if (!takeOnce(eventBox01, "EventBox01")) return;
  tellInfo(info::kHiddenChest);
  CostManager::instance->AddToDia(kGiftDiamonds);
}

void CashShopManager::RewardBundlePackage() {
  if (!takeOnce(rewardBundlePackageOn, "RewardBundlePackage")) return;
  CostManager::instance->AddToDia(kBundleDiamonds);
  CostManager::instance->AddToMithril(kBundleStones);
  // Raises the cap by 30 levels in one call, while the slots below are added one at a time.
  // Neither uses up the separate limit breaks, whose counts stay as they are.
  raiseLevelCap(kBundleBreaks * kLevelsPerBreak);
  for (int slot = 0; slot < kBundleBreaks; ++slot) SkillManager::instance->SetSlotPlus1();
  // The tickets are owed rather than credited here, so that their pop-ups fall between those of
  // announceBundle. Changing either delay means changing the waits there too.
  OwedRewards::instance->grantLater(1.5f, Reward::TimeAttackTickets, kBundleTickets);
  OwedRewards::instance->grantLater(2.5f, Reward::BossTickets, kBundleTickets);
  // Only announces: the goods are already credited or saved as owed, so nothing is lost if the
  // routine is cut short.
  start(announceBundle());
  showGoods();
}

// One pop-up a second; the tickets bring their own in between.
Routine CashShopManager::announceBundle() {
  CostManager& wallet = *CostManager::instance;
  co_await seconds(0.5f);
  start(wallet.SubAni(kBundleStones, costInfo::kEnhancementStonesAcquired));
  // Leaves room for the two ticket pop-ups. Counted from the purchase, the stones show at 0.5
  // seconds, the tickets at 1.5 and 2.5, the level cap at 3.5 and the slots at 4.5.
  co_await seconds(3);
  start(wallet.SubAni(0, costInfo::kLevelCapRaised));
  co_await seconds(1);
  start(wallet.SubAni(0, costInfo::kSkillSlotsRaised));
}

bool CashShopManager::takeLimitBreak(LimitBreak& good) {
  if (good.count >= kLimitBreaks) return false;
  // The new count is saved before the caller applies the raise, and showGoods must follow it so
  // that the third break disables the button.
  saveValue(good.key, ++good.count);
  showGoods();
  return true;
}

void CashShopManager::SummonLevelLimitBreak() {
  if (!takeLimitBreak(summonLevelLimitBreak)) return;
  raiseLevelCap(kLevelsPerBreak);
  tellInfo(info::kGuardianMaxLevelRaised);
}

void CashShopManager::SkillSlotLimitBreak() {
  if (!takeLimitBreak(skillSlotLimitBreak)) return;
  SkillManager::instance->SetSlotPlus1();
  tellInfo(info::kSkillSlotsRaised);
}

void CashShopManager::AddMeat() {
  if (!canAffordDiamonds(kSupplyPrice)) return;
  CostManager& wallet = *CostManager::instance;
  // Checked before SubToDia, so a player whose store is full is told so and pays nothing.
  if (wallet.meatAmount >= kMeatStore) return tellInfo(info::kMeatFull);
  wallet.SubToDia(kSupplyPrice);
  wallet.AddMeat(kMeatPack);
  start(wallet.SubAni(kMeatPack, costInfo::kMeatAcquired));
}

void CashShopManager::AddTimeAttTicket() {
  // The ticket is granted only if payDiamonds reports success.
  if (payDiamonds(kSupplyPrice)) grantReward(Reward::TimeAttackTickets, 1);
}

void CashShopManager::AddBossArenaTicket() {
  if (payDiamonds(kSupplyPrice)) grantReward(Reward::BossTickets, 1);
}

void CashShopManager::AddGoldBonusText() {
  // AddGoldBonus pays this stored figure and does not work it out again, so this must run first;
  // totalBonus starts at 0. At level 100, night 50 and 2 rebirths it is 150 * 200 + 2 * 20000 =
  // 70000.
  totalBonus = goldPackValue(currentStanding());
  addGoldCostText->setNumber(totalBonus);
}

void CashShopManager::AddGoldBonus() {
  if (!canAffordDiamonds(kGoldPackPrice)) return;
  CostManager& wallet = *CostManager::instance;
  // A sum that reaches the largest int counts as full. The sale is refused before any diamonds are
  // taken, since the part above the limit would be lost.
  if (satAdd(wallet.goldcost, totalBonus) == kLargestInt) {
    return wallet.NotEnoughCost(texts().NotEnoughCostInfo[costInfo::kGoldFull]);
  }
  wallet.SubToDia(kGoldPackPrice);
  OwedRewards::instance->grantLater(0.4f, Reward::Gold, totalBonus);
}

}  // namespace vigil
