// The equipment shop: buying, enchanting and wearing the hero's gear, the totals that it adds to his stats, the helmet
// materials that graves drop, and the companion's costumes.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "game/growth/equipment/catalogue.h"

namespace vigil {

class Scroll;

class ItemManager : public Manager<ItemManager> {
 public:
  static constexpr int kTabCount = 6;
  static constexpr int kCompanionCostumes = 4;

  // What the worn items give.
  int weaponATT = 0;
  int avatarATT = 0;
  int armorHP = 0;
  int bootsHP = 0;
  int avatarHP = 0;
  int ringDrain = 0;
  int ringAVD = 0;
  int ringASP = 0;
  int ringMSP = 0;

  Catalogue weapons, armors, boots, rings, heads, avatars;
  Scroll* scrollRect = nullptr;
  // The captions and the highlights of the tab buttons.
  std::array<Label*, kTabCount> buttons{};
  std::array<Object*, kTabCount> tabMarks{};

  // An enchant that may fail waits for a second press; this is the mark on its row.
  bool enchantAgree = false;
  Object* curenchantEff = nullptr;

  int dragonUnitEventNum = 0;  // the costume that the companion wears
  std::array<bool, kCompanionCostumes> dragonUnitEventNums{};
  // A costume that is not in the game has no drawing and no row.
  std::array<const RigArt*, kCompanionCostumes> dragonCashAvatars{};
  std::array<ItemsData, kCompanionCostumes> dragonCashAvatarsItems;

  void onStart() override;
  int startOrder() const override;

  // Reads the catalogues, for the shop's rows to be built from.
  void readCatalogues();
  Catalogue& catalogue(GearKind kind);
  void LoadItemShop();
  // Redraws and saves every row, and works out the totals.
  void UpdateItemShop();
  void OpenItemUI(int buttonNum);
  void EventArmorScroll();
  void PlayerABReceiveButton();
  void UpdatePlayerAB();
  // Puts the worn items on the hero, who may be a new one.
  void dressHero();

  // The buttons of a row, alike for every catalogue.
  void SellButton(Gear& gear);
  void EnchantButton(Gear& gear);
  void WearButton(Gear& gear);
  bool RandomEnchant(int level);

  // A grave of that kind of monster has dropped helmet material.
  void MaterialCount(int id);

  void DragonLadyEvent(int costume);
  void DragonUnitOn(int costume);

 private:
  void computeTotals();
  void showRow(const Catalogue& shelf, const Gear& gear);
  bool locked(const Gear& gear) const;
  bool passesGate(const Gear& gear) const;
  bool pay(Gear& gear);
  void askToConfirm(Gear& gear);
  void cancelConfirmation();
  void refreshHeroSoon();
  void loadCompanionCostumes();
  void showCompanionCostumes();

  bool itemStart = false;
};

}  // namespace vigil
