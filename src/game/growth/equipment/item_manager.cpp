// Start-up, the refresh, and what the worn items do to the hero.
#include "game/growth/equipment/item_manager.h"

#include <fmt/format.h>

#include "engine/graphics/rig.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll.h"
#include "game/collection/panel/ability_receive.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/saturating.h"
#include "game/core/start_order.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr Color kOpenTab{255, 216, 131, 255};
constexpr Color kOtherTab{255, 216, 131, 125};

std::string withBonus(int base, int bonus) { return fmt::format("{}<color=#FFDC92FF> + {}</color>", base, bonus); }

}  // namespace

// The order must match the values of GearKind, because catalogue() uses the kind as an index into
// this array. The same index picks the tab's caption and highlight in OpenItemUI.
std::array<Catalogue*, ItemManager::kTabCount> ItemManager::catalogues() {
  return {&weapons, &armors, &boots, &rings, &heads, &avatars};
}

// The catalogues must be filled here, before onStart, which loads the saved state into them and
// then draws them.
void ItemManager::onCreate() {
  for (int tab = 0; tab < kTabCount; ++tab) catalogue(GearKind(tab)) = readCatalogue(GearKind(tab), assets(), texts());
  readCompanionCostumes();
}

int ItemManager::startOrder() const { return start_order::kEquipment; }

void ItemManager::onStart() {
  LoadItemShop();
  OpenItemUI(0);
  loadCompanionCostumes();
}

void ItemManager::LoadItemShop() {
  for (Catalogue* shelf : catalogues()) shelf->load();
  UpdateItemShop();
}

// The totals are worked out before gearChanged, since the hero would otherwise be told of a change
// while the fields still held the old gear. Each call also saves every catalogue through
// showAndSave.
void ItemManager::UpdateItemShop() {
  for (const Catalogue* shelf : catalogues()) showAndSave(*shelf);
  computeTotals();
  dressHero();
  MainManager::instance->gearChanged();
  refreshHeroSoon();
}

void ItemManager::computeTotals() {
  weaponATT = weapons.total();
  armorHP = armors.total();
  bootsHP = boots.total();

  // A default Gear stands in for a missing costume or ring, so every total is written on each pass
  // and nothing stays behind from an item that was taken off.
  const Gear nothing;
  const Gear& costume = avatars.worn() ? *avatars.worn() : nothing;
  avatarATT = costume.addATT;
  avatarHP = costume.addHP;
  const Gear& ring = rings.worn() ? *rings.worn() : nothing;
  ringDrain = ring.ringStat(ring.drainHP);
  ringAVD = ring.ringStat(ring.avd);
  ringASP = ring.ringStat(ring.attSpeed);
  ringMSP = ring.ringStat(ring.moveSpeed);
}

// The sums stop at the limit of int instead of wrapping round to a negative figure.
int ItemManager::gearAttack() const { return satAdd(weaponATT, avatarATT); }
int ItemManager::gearHp() const { return satAdd(armorHP, bootsHP, avatarHP); }

// Works from what each catalogue reports as worn now, so it can be run again after any change. An
// item without an outfit still counts in the totals but adds nothing to the rig.
void ItemManager::dressHero() {
  PlayerFSM& hero = *UnitManager::instance->hero;
  Rig& rig = *hero.rig;
  rig.takeOff(rig.art());
  for (const Catalogue* shelf : catalogues()) {
    if (const Gear* gear = shelf->worn(); gear && gear->outfit) rig.wear(*gear->outfit);
  }
  hero.SpeedCalculate();
}

// The first time, this also gives the hero the full hit points of what he starts in.
void ItemManager::refreshHeroSoon() {
  // The refill flag is fixed when the call is made, not when it runs. itemStart turns true only in
  // the delayed part, so every refresh asked for before the first one has run refills as well.
  // HPFull has to be set before InitParams.
  after(0.5f, [this, refill = !itemStart] {
    PlayerParams& stats = *UnitManager::instance->hero->playerParams;
    if (refill) stats.HPFull = true;
    stats.InitParams();
    itemStart = true;
  });
}

// A number outside 0 to 5 dims every tab but leaves the open list and the scroll position as they
// were.
void ItemManager::OpenItemUI(int buttonNum) {
  const bool known = buttonNum >= 0 && buttonNum < kTabCount;
  for (int tab = 0; tab < kTabCount; ++tab) {
    buttons[size_t(tab)]->color = tab == buttonNum ? kOpenTab : kOtherTab;
    tabMarks[size_t(tab)]->setActive(tab == buttonNum);
    if (known) catalogue(GearKind(tab)).list->setActive(tab == buttonNum);
  }
  if (known) scrollRect->setVerticalNormalizedPosition(1);
}

void ItemManager::EventArmorScroll() {
  UIManager::instance->ItemShopScreenOpen();
  OpenItemUI(int(GearKind::Avatar));
}

void ItemManager::PlayerABReceiveButton() { MainManager::instance->PlayerAB(); }

void ItemManager::UpdatePlayerAB() {
  const AbilityReceive& panel = *UIManager::instance->playerAbilityScreen->get<AbilityReceive>();
  const MainManager& hero = *MainManager::instance;
  panel.attText->setText(withBonus(hero.curPlayerATT, gearAttack()));
  panel.hpText->setText(withBonus(hero.curPlayerHP, gearHp()));

  std::string lines;
  int label = 0;
  // The order must follow playerABText: these nine totals take entries 0 to 8, and entries 9 to 11
  // are the captions of the wear buttons. Moving a total here would put it beside the wrong label.
  for (const int total : {weaponATT, armorHP, bootsHP, ringDrain, ringAVD, ringASP, ringMSP, avatarATT, avatarHP}) {
    lines += fmt::format("{}{}{}", label == 0 ? "" : "\n", texts().playerABText[label], total);
    ++label;
  }
  panel.playerEqupText->setText(lines);
}

}  // namespace vigil
