/*
 * Sets up the shops, daily rewards and guidance in two steps: addMetaManagers() puts the managers
 * into the scene, then buildMeta() runs the screen builders. The order matters, because the
 * builders reach the managers through their `instance` pointers and store widgets in them without
 * a check.
 */
#include "scenes/meta/meta_scene.h"

#include "game/core/ui/ui_manager.h"
#include "game/meta/daily/attendance_check_manager.h"
#include "game/meta/daily/mail_box_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/daily/ranking_manager.h"
#include "game/meta/owed_rewards.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/meta/tutorial/widget_motion.h"
#include "game/meta/video/ad_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

// The first Guardian appears where the tutorial's manager stands.
constexpr Vec2 kFirstGuardianPlace{-1.6f, -1.8f};

}  // namespace

// The clip is bound to the box's own widget, and the returned component lets a caller keep hold of
// the motion.
WidgetMotion& animate(Box box, std::string_view clip) { return box.object()->add<WidgetMotion>(box.widget(), clip); }

void addMetaManagers(Scene& scene) {
  scene.add("GambleManager").add<GambleManager>();
  scene.add("CashShopManager").add<CashShopManager>();
  scene.add("OwedRewards").add<OwedRewards>();
  scene.add("ADManager").add<ADManager>();
  scene.add("RewardedVideo").add<RewardedVideo>();
  scene.add("QuestManager").add<QuestManager>();
  scene.add("RankingManager").add<RankingManager>();
  scene.add("AttendanceCheckManager").add<AttendanceCheckManager>();
  scene.add("MailBoxManager").add<MailBoxManager>();
  // The only manager whose position matters.
  scene.add("TutorialManager", kFirstGuardianPlace).add<TutorialManager>();
}

void buildMeta(Kit& kit) {
  // A new screen needs its builder in this list as well as a declaration in meta_screens.h.
  for (const auto build :
       {buildMonsterStore, buildCardButtons, buildShopTab, buildShopPopups, buildVideoCard, buildQuestScreens,
        buildAttendance, buildMailBox, buildStory, buildMissionLog, buildMissions, buildGuidePointer}) {
    build(kit);
  }
  // The back key works during the story and a video too, so its question must not open beneath them.
  UIManager::instance->ExitScreen->setParent(kit.layers.covers.object());
}

}  // namespace vigil
