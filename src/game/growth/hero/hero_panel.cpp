// The hero's ability panel and his plus screen.
#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/panel/ability_receive.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/texts/placeholder.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kPlusPrice = 100;

// The heading, and a line for each learnt aura that acts on that side.
std::string auraList(bool onEnemies) {
  // One function serves both lists; the flag picks the colour, the heading and which auras pass
  // the filter below.
  std::string list = fmt::format("<color={}>{}</color>", onEnemies ? "#FF7272FF" : "#FFDC92FF",
                                 texts().textInfo[onEnemies ? info::kAuraOnEnemies : info::kAuraOnAllies]);
  for (const auto& entry : AuraManager::instance->auraSkills) {
    if (entry.AuraSkillLevel == 0 || entry.deBuff != onEnemies) continue;
    // The strength grows in proportion to the level: a base value of 1.5 at level 3 shows as 4.5%.
    // The format drops trailing zeros, so 2.5 at level 4 shows as 10%.
    list += '\n' + besideLabel(entry.AuraSkillName,
                               fmt::format("{:g}%", entry.AuraskillBaseValue * float(entry.AuraSkillLevel)));
  }
  return list;
}

void showHero(const AbilityReceive& panel) {
  const UnitManager& party = *UnitManager::instance;
  // curPlayerNum counts from 1 while the avatars are indexed from 0, so it must be at least 1
  // here.
  panel.UpgradeIcon->sprite = party.avatars[party.curPlayerNum - 1].image->sprite;
  panel.nameText->setText(texts().mainName[Main::kHeroLevel]);
}

}  // namespace

// Opening goes through PlayerAB, so the panel is filled afresh each time instead of showing old
// figures.
void MainManager::PlayerMainABOnOff() {
  Object& screen = *UIManager::instance->playerAbilityScreen;
  if (screen.activeSelf()) return screen.setActive(false);
  PlayerAB();
}

void MainManager::PlayerAB() {
  Object& screen = *UIManager::instance->playerAbilityScreen;
  screen.setActive(true);
  const AbilityReceive& panel = *screen.get<AbilityReceive>();
  showHero(panel);
  panel.levelText->setNumber(playerLevel);
  panel.AbilityText->setText(auraList(false));
  panel.AuraText->setText(auraList(true));
  // rebirth starts at 1 for a hero who has never been reborn, so one is taken off for display: a
  // stored 3 reads as 2.
  rebirth01Text->setText(texts().textInfo[info::kPrestigeCountPrefix] + std::to_string(rebirth - 1));
  // The item manager fills the rest of this same panel: attack, hit points and the list of gear
  // totals.
  ItemManager::instance->UpdatePlayerAB();
}

void MainManager::PlayerPlusScreen() {
  SoundManager::instance->UIButtonSound();
  PlusUpgradeScreen->setActive(true);
  const AbilityReceive& panel = *PlusUpgradeScreen->get<AbilityReceive>();
  showHero(panel);
  panel.levelText->setNumber(playerPlusLevel);
  // The price rises with each rebirth, 300 stones when rebirth is 3. PlayerPlusLevelUp works it
  // out by the same formula, and the two must stay alike or the screen would show a price that
  // isn't charged.
  panel.costText->setNumber(satMul(rebirth, kPlusPrice));
  panel.attText->setNumber(attackOfLives(playerPlusLevel));
  panel.hpText->setNumber(hpOfLives(playerPlusLevel));
}

void MainManager::PlayerPlusLevelUp() {
  CostManager& wallet = *CostManager::instance;
  const int price = satMul(rebirth, kPlusPrice);
  // A refusal takes nothing and leaves the plus screen open. Having exactly the price is enough.
  if (wallet.rebirthStone < price) return tellCostInfo(costInfo::kNotEnoughPrestigeStones);
  wallet.SubRebirthStone(price);
  PlusUpgradeScreen->setActive(false);
  // The figures are worked out again before PlayerAB draws them, or the panel would open with
  // those from before the purchase.
  UpdateMainData(Health::Refill);
  PlayerAB();
}

}  // namespace vigil
