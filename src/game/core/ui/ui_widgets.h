// The screens, buttons and labels of the play scene that more than one part of the game shows, hides or fills. Whoever
// builds one hands it in here; they are reached through UIManager::instance.
#pragma once

#include <array>

namespace vigil {

class Image;
class Label;
class Object;
struct Sprite;

// The six tab screens, by their number.
enum TabScreen { kHeroTab, kRosterTab, kBagTab, kSkillTab, kCashShopTab, kEquipmentTab, kTabCount };

// The lock covers that the mission chain waits for, by their number.
enum LockCover { kEquipmentCover = 1, kSkillsCover = 6, kCoverCount };

struct UIWidgets {
  // The main display.
  std::array<Object*, kTabCount> Screen{};
  std::array<Object*, kTabCount> tabMarks{};       // each shows while its tab is open
  std::array<Object*, kCoverCount> lockButtons{};  // each a Button; none where nothing is locked
  std::array<int, kCoverCount> limitLevel{};       // the hero level that removes each cover
  Object* mithrilIcon = nullptr;
  Object* rebirthStoneIcon = nullptr;
  Object* underBlackScreen = nullptr;
  Object* attendButton = nullptr;
  Object* autoButton = nullptr;
  Object* collButton = nullptr;
  Object* dfOffButton = nullptr;
  Object* dfonButton = nullptr;
  Object* dfStartButton = nullptr;
  Object* dragonSkillButton = nullptr;
  Object* holdButton = nullptr;
  Object* mailButton = nullptr;
  Object* questButton = nullptr;
  Object* questButton01 = nullptr;
  Object* quest01Button = nullptr;
  Object* summonCardButton = nullptr;

  // Options, exit and reviews.
  Object* OptionScreen = nullptr;
  Object* L_SelectScreen = nullptr;
  Object* L_SelectReCheckScreen = nullptr;
  Object* ExitScreen = nullptr;
  Object* reviewButtonScreen = nullptr;
  Object* reviewScreen = nullptr;
  Object* reviewStoreScreen = nullptr;
  Object* reviewMailScreen = nullptr;
  Object* severDataLoadBlackScreen = nullptr;
  Label* appVerText = nullptr;

  // Stages and the defence.
  Object* StageScreen = nullptr;
  Object* timeAttREScreen = nullptr;
  Object* timeAttClearScreen = nullptr;
  Object* StageBossClearScreen = nullptr;
  Object* fairyTomwREScreen = nullptr;
  Object* offenseREScreen = nullptr;
  Object* BossLevelResetScreen = nullptr;
  Object* enterDFStageScreen = nullptr;
  Object* dfRepeatScreen = nullptr;
  Object* dfStageRepeatScreen = nullptr;
  Object* dfLevelClearScreen = nullptr;
  Object* dfNightScreen = nullptr;
  Object* dfTopScreen = nullptr;
  Object* EventChestGoldScreen = nullptr;
  Object* EventChestScreen = nullptr;
  Label* enterDFStageText = nullptr;
  Label* EventChestGoldText = nullptr;
  Label* EventChestDiaText = nullptr;

  // The roster, the bags and the Archive.
  Object* playerAbilityScreen = nullptr;
  Object* UnitAbilityScreen = nullptr;
  Object* BagAbilityScreen = nullptr;
  Object* JewelbilityScreen = nullptr;
  Object* unitGradeUpScreen = nullptr;
  Object* unitGradeUpSuccess = nullptr;
  Object* UnitOutScreen = nullptr;
  Object* MixBoxScreen = nullptr;
  Object* TierUpScreen = nullptr;
  Object* CollectionScreen = nullptr;
  Object* bagSlot = nullptr;
  Object* jewelSlot = nullptr;
  Object* BuyMemberSlotScreen = nullptr;
  Object* BuyBagSlotScreen = nullptr;
  Image* OutUnitName = nullptr;
  Label* curBagSlot = nullptr;
  Label* MaxBagSlot = nullptr;
  Label* miniBagSlot = nullptr;
  Label* curJewelSlot = nullptr;
  Label* MaxJewelSlot = nullptr;
  Label* miniJewelSlot = nullptr;
  Label* buyMemberSlotDia = nullptr;
  Label* curMemberSlot = nullptr;
  Label* nextMemberSlot = nullptr;
  Label* memberSlotQuestion = nullptr;
  Label* memberSlotAnswer = nullptr;  // on the button that buys
  Label* curBagName = nullptr;
  Label* BuyBagSlotDia = nullptr;
  Label* curBagSlots = nullptr;
  Label* nextBagSlot = nullptr;
  Label* bagSlotQuestion = nullptr;
  Label* bagSlotAnswer = nullptr;

  // Selling.
  Object* UnitSellScreen = nullptr;
  Object* unitSellGoldIcon = nullptr;
  Object* unitSellMithrilIcon = nullptr;
  Object* TierSellMenu = nullptr;
  Object* TierSellScreen = nullptr;
  Object* JewelSellScreen = nullptr;
  Object* JewelTierSellMenu = nullptr;
  Object* JewelTierSellScreen = nullptr;
  Label* UnitSellGold = nullptr;
  Label* B_TierAmount = nullptr;
  Label* C_TierAmount = nullptr;
  Label* D_TierAmount = nullptr;
  Label* E_TierAmount = nullptr;
  Label* TierSellGold = nullptr;
  Label* UnitSellTier = nullptr;
  Label* UnitSellTierAmount = nullptr;
  Label* JewelSellGold = nullptr;
  Label* JewelB_TierAmount = nullptr;
  Label* JewelC_TierAmount = nullptr;
  Label* JewelD_TierAmount = nullptr;
  Label* JewelE_TierAmount = nullptr;
  Label* JewelTierSellGold = nullptr;
  Label* JewelSellTierAmount = nullptr;
  Image* JewelSellTier = nullptr;

  // The hero: growth, skills, equipment and avatars.
  Object* rebirthScreen = nullptr;
  Object* rebirthREScreen = nullptr;
  Object* AuraSkilsScreen = nullptr;
  Object* SkillResetScreen = nullptr;
  Object* skillResetInfo = nullptr;
  Object* enchantAgreeScreen = nullptr;
  Object* avatarSelectScreen = nullptr;
  Object* avatarScreen = nullptr;
  Label* rebirthStoneRewardText = nullptr;
  Label* enchantPrText = nullptr;
  Label* avatarName = nullptr;
  Image* avatarIcon = nullptr;
  const Sprite* avatar02 = nullptr;
  const Sprite* avatar03 = nullptr;
  const Sprite* avatar04 = nullptr;

  // Shops, rewards and quests.
  Object* GambleScreen = nullptr;
  Object* autoADScreen = nullptr;
  Object* goldTimeBonusScreen = nullptr;
  Object* AttendanceCheck = nullptr;
  Object* AttendanceRECheck = nullptr;
  Object* mailboxScreen = nullptr;
  Object* QuestScreen = nullptr;
  Object* questResetScreen = nullptr;
  Object* questReset01Screen = nullptr;
  Object* rankingScreen = nullptr;
  Label* goldTimeBonusText = nullptr;
};

}  // namespace vigil
