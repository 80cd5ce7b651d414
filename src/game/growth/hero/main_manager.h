// The hero's growth: the sheet of upgrade rows and the stats that follow from it, experience and rebirth, the slots
// bought with diamonds, and the companion's Intimacy. Combat reads the published values.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/combat/fighters/health.h"
#include "game/growth/hero/main_data.h"
#include "game/growth/hero/main_data_base.h"

namespace vigil {

class Image;
class PlayerParams;
struct Sprite;

class MainManager : public Manager<MainManager> {
 public:
  static constexpr int kRebirthLevel = 50;

  // Published by every refresh. The hero's attack and HP are those of the rows and the lives, before his gear.
  int playerLevel = 1;
  int curPlayerATT = 0;
  int curPlayerHP = 0;
  int curHPReReceive = 0;
  int curattackAniSpeed = 0;
  int curmoveSpeed = 0;
  int crystalLevel = 1;
  int soulSummonTimeReceive = 0;

  int rebirth = 1;  // rebirths done, plus one
  int curExp = 0;
  int maxExp = 1;
  int SummonLevel = 1;      // multiplies the mana price of a summon
  int soulSummonSlots = 0;  // live soul units, counted by combat

  int relationshipAmount = 0;  // Intimacy
  int relationshipTime = 0;    // two-second steps until it falls
  float dragonLadyAB = 1;      // the companion's stats as a multiple of the hero's

  // What a level of each row is worth, from data/hero.json.
  int necTier = 0;
  int necHp = 0;
  int necAtt = 0;
  int necMp = 0;
  int necMpRe = 0;
  int necHpRe = 0;
  int necAttSpeed = 0;
  int necMoveSpeed = 0;
  int soulSummonTime = 0;
  int playerAttLevel = 0;
  int playerHpLevel = 0;

  MainDataBase mainDataBase;
  // By row; those that are not offered have no widgets.
  std::array<MainData, Main::kRowCount> mainDataList;
  MainData DragonRelatUp;
  Object* AllMeatsButton = nullptr;
  Object* newButton = nullptr;
  Object* reImage = nullptr;  // the effect of a rebirth
  Object* levelUpEffect = nullptr;
  Object* PlusUpgradeScreen = nullptr;
  int playerPlusLevel = 1;
  Label* PlayerLevelText = nullptr;
  Label* curExpText = nullptr;
  Image* expBar = nullptr;
  Image* topExpBar = nullptr;
  Label* rebirthText = nullptr;
  Label* rebirth01Text = nullptr;
  Label* summmonSlotf = nullptr;
  const Sprite* meatImage = nullptr;
  std::array<const Sprite*, 5> emoticons{};  // by mood

  void onCreate() override;
  void onStart() override;
  int startOrder() const override;

  // The sheet. A bought row, a level-up and the plus purchase refill the crystal and the companion; a change of figures
  // alone keeps what everyone has left.
  void InitMainData();
  void UpdateMainData(Health health);
  // The worn items or their totals have changed: the rows, the ability panel, the hero and the companion follow at
  // once, and nobody's hit points rise.
  void gearChanged();
  // The hero's attack and HP with his gear: what the rows show, and what the companion and the meteors follow.
  int attackWithGear() const;
  int hpWithGear() const;
  void LevelUpButton(Main& mainToAdd);
  void ButtonUpdate01();
  // A gold row is bought again and again while it is held.
  void OnPointerDown(Main& mainToAdd);
  void OnPointerUp();

  // Experience and rebirth.
  void PlayerLevelExpUp(int monExp);
  int RebirthStoneCount() const;
  void RebirthLevelPlus();

  // Slots. The prices are in diamonds, for one more than `slots`.
  static constexpr int kMostMemberSlots = 14;
  static int memberSlotPrice(int slots);
  static int bagSlotPrice(int slots);
  void AddToSolt1();
  void AddToSoltRebirth();
  void AddToBagSolt1();
  void AddToJewelBagSolt1();

  // The hero's ability panel.
  void PlayerMainABOnOff();
  void PlayerAB();
  // The plus purchase charges and raises nothing, so only the developer panel offers it.
  void PlayerPlusScreen();
  void PlayerPlusLevelUp();

  // The companion.
  void RelationshipUp();
  void RelationshipUpAll();

 private:
  Main& row(int id) { return mainDataBase.database[size_t(id)]; }
  void publishStats();
  int attackOfLives(int lives) const;
  int hpOfLives(int lives) const;
  void pushStatsToFighters(Health health);
  void showRows();
  void showRow(const Main& main);
  bool buy(Main& main);
  bool refreshButtons();
  Routine ButtonDownUpdate(Main* held);
  Routine NewButtonUpdate();

  void loadProgress();
  int levelUpExperience() const;
  void levelUp();
  static void playOnHero(Object& effect);
  void showExperience();
  void setLevel(Main& main, int level);
  Routine RebirthLevelPlusSec();

  void startCompanion();
  bool canFeed() const;
  void feed(int pieces);
  void showIntimacy();
  void showMood(int mood);
  void saveIntimacy() const;
  static void refreshCompanion(Health health);
  Routine RelationshipAllMeatButton();
  Routine RelationshipDown();

  bool sheetBuilt = false;
  bool buttonDownOn = false;
  int allMeatButtonCount = 0;
};

}  // namespace vigil
