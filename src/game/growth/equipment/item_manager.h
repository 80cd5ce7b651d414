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
  // What the hero's attack and HP gain from his gear, on top of the sheet's.
  int gearAttack() const;
  int gearHp() const;

  Catalogue weapons, armors, boots, rings, heads, avatars;
  Scroll* scrollRect = nullptr;
  // The captions and the highlights of the tab buttons.
  std::array<Label*, kTabCount> buttons{};
  std::array<Object*, kTabCount> tabMarks{};
  // The look of a wear button while its item is worn, and while it is not.
  const Sprite* red = nullptr;
  const Sprite* green = nullptr;

  // An enchant that may fail waits for a second press on its own row; this is the mark on that row.
  bool enchantAgree = false;
  Object* curenchantEff = nullptr;

  int dragonUnitEventNum = 0;  // the costume that the companion wears
  std::array<bool, kCompanionCostumes> dragonUnitEventNums{};
  // A costume that is not in the game has no drawing and no row.
  std::array<const RigArt*, kCompanionCostumes> dragonCashAvatars{};
  std::array<ItemsData, kCompanionCostumes> dragonCashAvatarsItems;

  void onCreate() override;
  void onStart() override;
  int startOrder() const override;

  std::array<Catalogue*, kTabCount> catalogues();
  Catalogue& catalogue(GearKind kind) { return *catalogues()[size_t(kind)]; }
  void LoadItemShop();
  // Redraws and saves every row, works out the totals and hands them to the hero at once.
  void UpdateItemShop();
  void OpenItemUI(int buttonNum);
  void EventArmorScroll();
  void PlayerABReceiveButton();
  void UpdatePlayerAB();
  // Puts the worn items on the hero.
  void dressHero();

  // The buttons of a row, alike for every catalogue.
  void SellButton(Gear& gear);
  void EnchantButton(Gear& gear);
  void WearButton(Gear& gear);
  bool RandomEnchant(int level);
  void cancelConfirmation();
  // The next weapon on sale waits for a boss level to be cleared.
  bool nextWeaponNeedsBossLevel() const;

  // A grave of that kind of monster has dropped helmet material.
  void MaterialCount(int id);

  void DragonLadyEvent(int costume);
  void DragonUnitOn(int costume);

 private:
  void computeTotals();
  void showAndSave(const Catalogue& shelf);
  void WearButtonChange(bool wearing, const ItemsData& view, bool comesOff) const;
  void askToConfirm(Gear& gear);
  void refreshHeroSoon();
  void readCompanionCostumes();
  void loadCompanionCostumes();
  void showCompanionCostumes();

  bool itemStart = false;
};

}  // namespace vigil
