// The boss level's entrance, its reset and its reward.
#include "game/collection/catalogue/item_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/stages/stage_widgets.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

// The labels that change are created empty and their addresses handed to the boss manager, so they
// show text only once something writes through those pointers. The boss's picture is different: it
// is read here once, from the first entry of bossStages, so that list and the item database must
// be filled before this runs.
void addEntrance(Kit& kit, BossLevelManager& boss, UIManager& ui) {
  const Panel panel = kit.popup("BossLevelScreen");
  addBalance(panel.header(texts().bossLevelText), "icons/ticket_boss", CostManager::instance->bossArenaTicket);
  const Box top = panel.row(32);
  top.iconWell({}, 220).sprite = ItemDatabase::instance->database[boss.bossStages[0].bossId].Sprite;
  const Box words = top.column(4);
  words.line(kit.text("bossLevelDescription01")).colored(theme::bad);
  const Box level = words.row().justify(0);
  level.label(kit.text("mainLevelName"));
  boss.bossLevelText = &level.label({}, 72);
  boss.bossLevelLimitText = &words.line({}, theme::smallText).colored(theme::quiet);
  panel.paragraph(kit.text("bossLevelDescription"));
  panel.note(kit.text("bossLevelDescription02"));
  boss.bossLevelRewardText = &addPrize(panel, "icons/diamond");
  // Resetting takes two steps: this button only calls UIManager, and ResetBossLevel runs from the
  // second popup's own button. Entering calls the boss manager directly.
  panel.buttons({danger("BossLevelResetScreenOpen", kit.text("BossReset02"), [&ui] { ui.BossLevelResetScreenOpen(); }),
                 confirm("WayPoint", kit.text("bossLevelEnter"), [&boss] { boss.WayPoint(); })});
  boss.BossLevelScreen = panel.hideOnClose().screen();
}

void addReset(Kit& kit, BossLevelManager& boss, UIManager& ui) {
  const Panel panel = kit.popup("BossLevelResetScreen", theme::questionWidth);
  panel.heading(kit.text("BossReset01"));
  panel.note(kit.text("BossReset04"));
  boss.bossLevelResetcostText = &addPrize(panel, "icons/diamond");
  // Declining goes through the same BossLevelResetScreenOpen call as the entrance's reset button,
  // so a change to that method affects both.
  panel.buttons({plain("BossLevelResetScreenOpen", kit.text("BossReset03"), [&ui] { ui.BossLevelResetScreenOpen(); }),
                 danger("ResetBossLevel", kit.text("BossReset02"), [&boss] { boss.ResetBossLevel(); })});
  // Stored on UIManager, unlike the entrance and the reward, which the boss manager holds.
  ui.BossLevelResetScreen = panel.screen();
}

// It has no cross: claiming the reward is what closes it.
void addReward(Kit& kit, BossLevelManager& boss) {
  const Panel panel = kit.popup("BossLevelRewardScreen", theme::questionWidth);
  panel.heading(kit.text("bossLevelClearDescription01"));
  panel.paragraph(kit.text("bossLevelClearDescription02"));
  panel.note(kit.text("bossLevelClearDescription03"));
  // A separate label from the entrance's bossLevelRewardText, so setting one leaves the other as
  // it was.
  boss.bossLevelRewardRewardText = &addPrize(panel, "icons/diamond");
  panel.buttons({confirm("RewardDiaAdd", kit.text("bossLevelClearEnter"), [&boss] { boss.RewardDiaAdd(); })});
  boss.BossLevelRewardScreen = panel.screen();
}

}  // namespace

void buildBossScreens(Kit& kit) {
  // Both managers are dereferenced here, so their instances must exist before the screens are
  // built.
  BossLevelManager& boss = *BossLevelManager::instance;
  addEntrance(kit, boss, *UIManager::instance);
  addReset(kit, boss, *UIManager::instance);
  addReward(kit, boss);
}

}  // namespace vigil
