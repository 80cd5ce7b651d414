// Opens and closes the screens of the play scene. At most one tab screen is open, and the camera makes room for it;
// most pop-ups close everything else as they open. The lock covers, the review prompt, the outward links and the
// event chests' offers are here too.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/core/start_order.h"
#include "game/core/ui/ui_widgets.h"

namespace vigil {

class UIManager : public Manager<UIManager>, public UIWidgets {
 public:
  // A closed tab screen waits out of sight instead of being hidden: its rows keep their timers and stay in use.
  Vec2 screenOpenPos{0, 0};
  Vec2 screenClosePos{0, -100};
  std::array<bool, kTabCount> Screenis{};
  // The camera is in the view for an open tab.
  bool screenOpen = false;
  // The bag has been opened in this run.
  bool openItemUI = false;
  int diaReward = 0;
  int goldReward = 0;  // as the chest offered it: the party may be elsewhere by the time it is claimed
  int reviewCount = 0;
  // Switches the two store links off.
  bool iosVer = false;

  // Tabs. Opening the open one closes it.
  void ScreenOpen(int ScreenNum);
  void ScreenClose(int ScreenNum);
  void MainScreenOpen() { ScreenOpen(kHeroTab); }
  void UpgradeScreenOpen() { ScreenOpen(kRosterTab); }
  void BagScreenOpen();
  void BagScreenClose() { ScreenClose(kBagTab); }
  void SkillScreenOpen() { ScreenOpen(kSkillTab); }
  void CashShopScreenOpen();
  void OpenCachShopPac();
  void OpenCachShopTicket();
  void ItemShopScreenOpen();
  bool GetscreenOpen(bool Open);
  void showStoneIcons(bool shown);

  // The tabs and most pop-ups. These it leaves: the diamond chest, the review prompt and mail, rebirth, the boss and
  // skill resets, the night's repeat and clear screens, and the language pop-ups.
  void AllScreenClose();

  // Each closes everything else and shows its pop-up, or hides the pop-up if it shows.
  void QuestResetScreenOpen() { toggleAlone(*questResetScreen); }
  void QuestReset01ScreenOpen() { toggleAlone(*questReset01Screen); }
  void UnitGradeUpScreenOpen() { toggleAlone(*unitGradeUpScreen); }
  void OffenseREScreenOpen() { toggleAlone(*offenseREScreen); }
  void FairyTomwREScreenOpen() { toggleAlone(*fairyTomwREScreen); }
  void TimeAttREScreenOpen() { toggleAlone(*timeAttREScreen); }
  void DfRepeatScreenOpen() { toggleAlone(*dfRepeatScreen); }
  void AttendanceCheckScreenOpen() { toggleAlone(*AttendanceCheck); }
  void RankingScreenScreenOpen() { toggleAlone(*rankingScreen); }
  void AuraSkilsScreenOpen() { toggleAlone(*AuraSkilsScreen); }
  void DfLevelClearScreenOpen() { toggleAlone(*dfLevelClearScreen); }
  void ReviewStoreScreenOpen() { toggleAlone(*reviewStoreScreen); }
  void ReviewScreenOpen() { toggleAlone(*reviewScreen); }
  void ReviewMailScreenOpen() { toggleAlone(*reviewMailScreen); }
  void RebirthREScreenOpen() { toggleAlone(*rebirthREScreen); }
  void OptionScreenOpen() { toggleAlone(*OptionScreen); }
  void QuestScreenOpen() { toggleAlone(*QuestScreen); }
  void DFStageMenuOpen();
  void MailboxScreenScreenOpen();
  void CollectionScreenOpen();
  void RebirthScreenOpen();
  void BossLevelResetScreenOpen();
  void AvatarSelectScreenOpen();

  // These toggle their panel over what is open.
  void EnterDFStageScreenOpen() { show(*enterDFStageScreen, !enterDFStageScreen->activeSelf()); }
  void MixBoxScreenOpen();
  void TierSellMenuOpen() { toggleSellMenu(*TierSellMenu); }
  void JewelTierSellMenuOpen() { toggleSellMenu(*JewelTierSellMenu); }
  void CheckBoxScreenOpen();
  void CheckBoxjwScreenOpen();

  // These only open.
  void StageScreenOpen();
  void GambleScreenOpen();
  void ExitScreenOpen();
  void SkillResetScreenOpen() { show(*SkillResetScreen, true); }
  void AvatarScreenOpen(int num);
  void BuyMemberSlotScreenOpen();
  void BuyBagSlotScreenOpen();
  void L_SelectScreenOpen() { L_SelectScreen->setActive(true); }
  void L_SelectReCheckScreenOpen() { L_SelectReCheckScreen->setActive(true); }
  void UnitGradeUpSuccess();

  void EnterDFStageScreenClose() { show(*enterDFStageScreen, false); }
  void DFStageMenuClose();
  void UnitGradeUpScreenClose() { show(*unitGradeUpScreen, false); }
  void OffenseREScreenClose() { show(*offenseREScreen, false); }
  void FairyTomwREScreenClose() { show(*fairyTomwREScreen, false); }
  void TimeAttREScreenClose() { show(*timeAttREScreen, false); }
  void ExitScreenClose() { show(*ExitScreen, false); }
  void GambleScreenClose() { GambleScreen->setActive(false); }

  // Event chests. A claim also closes its pop-up.
  void EventChestGoldOpen();
  void EventChestAddGold();
  void EventChestGoldClose() { show(*EventChestGoldScreen, false); }
  void EventChestOpen();
  void EventChestReward();
  void EventChestClose() { show(*EventChestScreen, false); }

  // Removes the covers that the hero has outgrown.
  void LockButtonOff();
  void LockInfoText(int num);

  // Counts a finished run, and now and then asks for a review.
  void ReviewOpenCount();
  void ReviewGo();
  void FBGo();
  void CindermawGo();
  void OnClickMailEvent();
  static std::string EscapeURL(std::string_view url);
  void QuitGame();

  void onStart() override;
  int startOrder() const override { return start_order::kCoreServices; }

 private:
  static constexpr int kNoTab = -1;

  void placeTabs(int open);
  void hideTabRivals();
  void closeMixBox();
  void show(Object& panel, bool shown);
  // Returns whether the pop-up shows now.
  bool toggleAlone(Object& popup);
  void toggleSellMenu(Object& menu);
  void toggleBagPanel(Object& panel);
  void hideBagPanels();
  void loadReviewCount();
  void openLink(const std::string& address);
};

}  // namespace vigil
