/*
 * Opens and closes the pop-ups. Most go through toggleAlone, which clears the other screens and
 * tells its caller whether the pop-up now shows, so that labels are filled only on opening. show
 * is the common last step and adds the click sound.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/daily/mail_box_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kBossLevelResetPrice = 1000;
constexpr float kGradeUpBannerSeconds = 1.5f;

}  // namespace

void UIManager::show(Object& panel, bool shown) {
  panel.setActive(shown);
  SoundManager::instance->UISound();
}

bool UIManager::toggleAlone(Object& popup) {
  // The state is read first because AllScreenClose may hide this very pop-up, and a second press
  // would then reopen it. The closing in turn comes before show, or it would hide what was just
  // opened.
  const bool opens = !popup.activeSelf();
  if (opens) AllScreenClose();
  show(popup, opens);
  return opens;
}

void UIManager::DFStageMenuOpen() { toggleAlone(*DefenceManager::instance->dfStageMenu); }

void UIManager::DFStageMenuClose() { show(*DefenceManager::instance->dfStageMenu, false); }

void UIManager::MailboxScreenScreenOpen() {
  // The new mark goes when this button closes the mailbox; the Archive's goes when it opens.
  if (!toggleAlone(*mailboxScreen)) MailBoxManager::instance->newButton->setActive(false);
}

void UIManager::CollectionScreenOpen() {
  if (toggleAlone(*CollectionScreen)) CollectionManager::instance->newButton->setActive(false);
}

void UIManager::RebirthScreenOpen() {
  // Worked out at each opening, so the label follows the hero's present state.
  if (toggleAlone(*rebirthScreen)) rebirthStoneRewardText->setNumber(MainManager::instance->RebirthStoneCount());
}

void UIManager::BossLevelResetScreenOpen() {
  if (toggleAlone(*BossLevelResetScreen)) {
    BossLevelManager::instance->bossLevelResetcostText->setNumber(kBossLevelResetPrice);
  }
}

void UIManager::AvatarSelectScreenOpen() {
  if (StageManager::instance->curStageId == kHomeMap) {
    toggleAlone(*avatarSelectScreen);
    return;
  }
  tellInfo(info::kOnlyInVillage);
  // Away from the home map the pop-up is also hidden, in case it was still open from there.
  show(*avatarSelectScreen, false);
}

void UIManager::AvatarScreenOpen(int num) {
  constexpr int kFirstSold = 2;
  const std::array pictures{avatar02, avatar03, avatar04};
  // Number 2 takes the first picture, avatar02, and the name at index 1; number 4 takes avatar04
  // and index 3. For other numbers the screen still opens, with the picture and name it had.
  if (num >= kFirstSold && num - kFirstSold < std::ssize(pictures)) {
    avatarIcon->sprite = pictures[num - kFirstSold];
    avatarName->setText(texts().pc_avatarTextList[num - 1]);
  }
  show(*avatarScreen, true);
}

void UIManager::StageScreenOpen() {
  StageManager& stages = *StageManager::instance;
  // While the portal is closed, only the message appears and the open screens stay as they are.
  if (stages.portalClose) {
    SoundManager::instance->UISound();
    CostManager::instance->NotEnoughCost(texts().NotEnoughCostInfo[costInfo::kPortalRecharging]);
    return;
  }
  AllScreenClose();
  show(*StageScreen, true);
  stages.UpdateStage(stages.curstageGrade, stages.stageLimit);
}

void UIManager::ExitScreenOpen() {
  AllScreenClose();
  show(*ExitScreen, true);
}

void UIManager::UnitGradeUpSuccess() {
  // Set directly rather than through show, so the banner appears without a click sound.
  unitGradeUpSuccess->setActive(true);
  after(kGradeUpBannerSeconds, [this] { unitGradeUpSuccess->setActive(false); });
}

}  // namespace vigil
