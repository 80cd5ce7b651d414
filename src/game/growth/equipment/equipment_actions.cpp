// Buying, enchanting and wearing, and the helmets' materials.
#include "engine/core/object.h"
#include "engine/widgets/label.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/equipment/item_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kWeaponsBeyondBossLevel = 3;
constexpr int dflevelCount = 40;  // nights from one armour, or pair of shoes, to the next
// The first level at which enchantChance falls below 100, so the two must be changed together.
constexpr int kFirstRiskyLevel = 6;

const std::string& message(int id) { return texts().NotEnoughCostInfo[id]; }

// The boss level that must be cleared before this item is sold; 0 for none.
int bossLevelNeeded(const Gear& gear) {
  // Weapon 5 needs boss level 2 and is held back until bossLevel is 3. Weapons 0 to 3 give zero or
  // less, so they need none.
  const int bossesNeeded = gear.id - kWeaponsBeyondBossLevel;
  return gear.kind == GearKind::Weapon && bossesNeeded >= BossLevelManager::instance->bossLevel ? bossesNeeded : 0;
}

// Why an item cannot be bought now; empty when it can.
std::string refusal(const Gear& gear) {
  // Only the first obstacle is reported, and the price comes last: a weapon held back by a boss
  // says so even when gold is short too.
  if (const int boss = bossLevelNeeded(gear)) return fillText(message(costInfo::kNeedsBossLevel), boss);

  // Item 0 is free of this rule, and item 2 needs night 80.
  const int nightNeeded = gear.id * dflevelCount;
  if ((gear.kind == GearKind::Armor || gear.kind == GearKind::Boots) && DefenceManager::instance->dfLevel < nightNeeded)
    return fillText(message(costInfo::kMustReachDay), nightNeeded);

  // For a helmet the gold field counts materials, held by the helmet itself and not by the wallet.
  if (gear.kind == GearKind::Head) return gear.materialCount < gear.gold ? message(costInfo::kNotEnoughMaterials) : "";
  return CostManager::instance->goldcost < gear.gold ? message(costInfo::kNotEnoughGold) : "";
}

}  // namespace

void ItemManager::SellButton(Gear& gear) {
  CostManager& wallet = *CostManager::instance;
  // Must come before payment, since SubToGold applies whatever the balance is.
  if (const std::string reason = refusal(gear); !reason.empty()) return wallet.NotEnoughCost(reason);
  if (gear.kind == GearKind::Head) {
    gear.materialCount -= gear.gold;
  } else {
    wallet.SubToGold(gear.gold);
  }
  gear.soldOut = true;
  TutorialManager::instance->MissonCountAddUpdate(missionEvent::kEquipmentBought);
  UpdateItemShop();
  // The refusal panel also carries the good news, so this message is dropped if a refusal is still
  // showing.
  wallet.NotEnoughCost(texts().textInfo[info::kEquipmentPurchased]);
}

void ItemManager::EnchantButton(Gear& gear) {
  CostManager& wallet = *CostManager::instance;
  // A warning answers only for the row that raised it.
  const bool confirmed = enchantAgree && curenchantEff == gear.thisItems.enchantImage;
  // Closes the warning whichever way this press ends. It clears enchantAgree, so the confirmation
  // has to be read before it.
  cancelConfirmation();
  if (wallet.mithril < 1) return wallet.NotEnoughCost(message(costInfo::kNotEnoughEnhancementStones));
  // The first press at level 6 or above only raises the warning and costs nothing; a second press
  // on the same row goes ahead.
  if (gear.level >= kFirstRiskyLevel && !confirmed) return askToConfirm(gear);

  // The stone is spent before the draw, whether or not it succeeds.
  wallet.SubToMithril(1);
  const bool success = RandomEnchant(gear.level);
  // A failure loses every level gained, not just one: 8 falls to 0.
  gear.level = success ? gear.level + 1 : 0;
  wallet.TextInfoScreen(message(success ? costInfo::kEnhancementSuccessful : costInfo::kEnhancementFailed));
  if (success) TutorialManager::instance->MissonCountAddUpdate(missionEvent::kEquipmentEnhanced);
  UpdateItemShop();
}

bool ItemManager::nextWeaponNeedsBossLevel() const {
  // Takes the first unsold weapon in table order. When all are sold there is none, and the answer
  // is false.
  const auto onSale = std::ranges::find_if(weapons.rows, [](const Gear& gear) { return !gear.soldOut; });
  return onSale != weapons.rows.end() && bossLevelNeeded(*onSale) > 0;
}

bool ItemManager::RandomEnchant(int level) { return random().range(0, 101) <= enchantChance(level); }

void ItemManager::askToConfirm(Gear& gear) {
  UIManager& ui = *UIManager::instance;
  ui.enchantAgreeScreen->setActive(true);
  ui.enchantPrText->setText(std::to_string(enchantChance(gear.level)) + "%");
  enchantAgree = true;
  // The row's image also serves as its identity, which EnchantButton compares to tell whose
  // warning was answered.
  curenchantEff = gear.thisItems.enchantImage;
  curenchantEff->setActive(true);
}

void ItemManager::cancelConfirmation() {
  enchantAgree = false;
  // Null until the first warning. The pointer is kept afterwards, so enchantAgree alone tells
  // whether a warning is open.
  if (curenchantEff) curenchantEff->setActive(false);
  UIManager::instance->enchantAgreeScreen->setActive(false);
}

// A costume can be changed but not taken off.
void ItemManager::WearButton(Gear& gear) {
  const bool takeOff = gear.wearing && gear.kind != GearKind::Avatar;
  // The item must belong to its catalogue's own rows, because wearOnly finds it by address.
  catalogue(gear.kind).wearOnly(takeOff ? nullptr : &gear);
  UpdateItemShop();
}

void ItemManager::MaterialCount(int id) {
  for (Gear& helmet : heads.rows) {
    // A helmet that already has enough gains no more. Several helmets may share a monster, and
    // each then makes its own draw.
    if (helmet.materialId != id || helmet.materialCount >= helmet.gold) continue;
    // The last draw may pass the price, and the surplus stays after buying: 9,999 plus 3 makes
    // 10,002 and leaves 2.
    helmet.materialCount += random().range(1, 5);
    CostManager::instance->NotEnoughCost(
        fillText(message(costInfo::kMaterialsDiscovered), texts().headScriptText[helmet.id]));
    showAndSave(heads);
  }
}

}  // namespace vigil
