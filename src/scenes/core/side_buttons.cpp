#include "game/collection/archive/collection_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/daily/attendance_check_manager.h"
#include "game/meta/daily/mail_box_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "scenes/core/core_screens.h"
#include "scenes/kit/display_covers.h"

namespace vigil {
namespace {

Box sideButton(Box dock, const char* name, const char* icon, void (UIManager::*open)()) {
  return *dock.iconButton(name, icon, [open] { (UIManager::instance->*open)(); }).button;
}

// An open tab screen covers the lower part of the side columns. What it would cover only in part fades away, so that
// nothing peeks over its edge or behind its cross.
class GivesWayToTabs : public Component {
 public:
  explicit GivesWayToTabs(Widget& column) : column_(column) {}

  // With no tab screen open, and nothing left faded from one, there is nothing to do.
  void afterFrame() override {
    const bool tabOpen = UIManager::instance->screenOpen;
    if (!tabOpen && !faded_) return;
    faded_ = tabOpen;
    const float tabTop = Display::of(scene()).covers().bottom.y;
    for (Object* child : column_.object().children()) {
      Widget& item = *child->get<Widget>();
      item.opacity = tabOpen && item.canvasRect().bottom() > tabTop ? 0 : 1;
    }
  }

 private:
  Widget& column_;
  bool faded_ = false;  // whether a tab screen was open at the last look
};

}  // namespace

void buildSideButtons(Kit& kit) {
  for (const Box column : {kit.docks.left, kit.docks.right}) column.object()->add<GivesWayToTabs>(column.widget());
  UIManager& ui = *UIManager::instance;
  const Box dock = kit.docks.right;
  const auto withBadge = [](Box button, Object*& badge) {
    badge = &button.badge();
    return button.object();
  };
  ui.quest01Button = withBadge(sideButton(dock, "QuestScreenOpen", "icons/quest", &UIManager::QuestScreenOpen),
                               QuestManager::instance->newButton);
  ui.collButton = withBadge(sideButton(dock, "CollectionScreenOpen", "icons/archive", &UIManager::CollectionScreenOpen),
                            CollectionManager::instance->newButton);
  ui.attendButton = withBadge(
      sideButton(dock, "AttendanceCheckScreenOpen", "icons/attendance", &UIManager::AttendanceCheckScreenOpen),
      AttendanceCheckManager::instance->newButton);
  ui.mailButton =
      withBadge(sideButton(dock, "MailboxScreenScreenOpen", "icons/mail", &UIManager::MailboxScreenScreenOpen),
                MailBoxManager::instance->newButton);

  // The rules show and hide the holder, which stays empty when there is no store page to lead to.
  const Box holder = dock.stack().named("reviewButtonScreen");
  if (!kit.device().settings.storePage.empty()) {
    sideButton(holder, "ReviewScreenOpen", "icons/review", &UIManager::ReviewScreenOpen);
  }
  ui.reviewButtonScreen = holder.object();
}

}  // namespace vigil
