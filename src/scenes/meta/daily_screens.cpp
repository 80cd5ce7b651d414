// Quests, the ranking, attendance and the mail box: four lists of the same kind of row.
#include "game/core/save/realtime_database.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/daily/attendance_check_manager.h"
#include "game/meta/daily/mail_box_manager.h"
#include "game/meta/daily/quest_item.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/daily/ranking_manager.h"
#include "scenes/collection/quest_row.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

// Adds rows to `list`, naming each one's button after `operation` and its index.
std::function<QuestItem&(int)> rowMaker(Kit& kit, QuestRow kind, Box list, const char* operation = nullptr) {
  // The template is made once and kept in the closure; each call then makes one more row from it.
  // `operation` is held as a bare pointer, so pass a string literal or other text that outlives
  // the closure.
  return [make = questRowTemplate(kit, kind), list, operation](int index) -> QuestItem& {
    Object& object = make();
    object.setParent(list.object());
    QuestItem& row = *object.get<QuestItem>();
    // With "Purchase" and index 3 the button is named by Kit::call("Purchase", 3). Without an
    // operation the name stays as the template made it and the index is unused.
    if (operation) row.thisButton->object().name = Kit::call(operation, index);
    return row;
  };
}

void buildRanking(Kit& kit) {
  const Panel panel = kit.popup("RankingScreen", theme::widePopupWidth, theme::listPopupHeight);
  panel.header(kit.text("rankingTitle"));
  const List list = panel.list();
  list.whenEmpty("icons/star", kit.text("rankingEmpty"));
  // No rows are built here; the manager calls the stored maker for each one it needs.
  RankingManager::instance->button = rowMaker(kit, QuestRow::Ranking, list.content);
  UIManager::instance->rankingScreen = panel.closesAll().screen();
}

void buildAttendanceReward(Kit& kit, AttendanceCheckManager& attendance) {
  const Panel panel = kit.popup("AttendanceRECheck");
  attendance.attendanceDescriptionText = &panel.paragraph({}, 42).colored(theme::heading);
  const Box rewards = panel.row(28);
  // Returns pointers to both parts of the cell, in the order that std::tie below takes them.
  const auto addReward = [&](const char* icon, const char* amount) {
    const Box cell = rewards.column(4).width(190);
    Image& picture = cell.iconWell(icon, 170);
    return std::pair{&picture, &cell.paragraph(amount)};
  };
  // Only the first reward varies, so its cell starts blank and is handed to the manager. The two
  // tickets are fixed at 2 each and their pointers are dropped.
  std::tie(attendance.rewardIcon, attendance.rewardCost) = addReward("", "");
  addReward("icons/ticket_time", "2");
  addReward("icons/ticket_boss", "2");
  // The button gets a column of its own, so that the manager can show or hide it without touching
  // the rewards.
  const Box claim = panel.column();
  claim.buttons(
      {confirm("RewardCheck", kit.text("attendanceREScript02"), calls(&AttendanceCheckManager::RewardCheck))});
  attendance.rewardButtons = claim.object();
  // Closes by hiding only itself, unlike the list pop-ups here, which use closesAll().
  UIManager::instance->AttendanceRECheck = panel.hideOnClose().screen();
}

}  // namespace

void buildQuestScreens(Kit& kit) {
  QuestManager& quests = *QuestManager::instance;
  const Panel panel = kit.popup("QuestScreen", theme::widePopupWidth, theme::listPopupHeight);
  panel.header(kit.text("questTitle"));
  quests.button = rowMaker(kit, QuestRow::Quest, panel.list().content, "Purchase");
  // back() picks the last button, so AllReward must stay at the end of the list.
  quests.allRewardButton =
      panel
          .buttons({plain("OnClickOrderBy", kit.text("rankingTitle"), calls(&RealtimeDatabase::OnClickOrderBy)),
                    confirm("AllReward", kit.text("allrewardText"), calls(&QuestManager::AllReward))})
          .back()
          .button;
  UIManager::instance->QuestScreen = panel.closesAll().screen();
  buildRanking(kit);
}

void buildAttendance(Kit& kit) {
  AttendanceCheckManager& attendance = *AttendanceCheckManager::instance;
  const Panel panel = kit.popup("AttendanceCheck", theme::widePopupWidth);
  panel.header(kit.text("attendanceTitle"));
  // The rows go straight into a grid here, not into a list as on the other three screens.
  attendance.button = rowMaker(kit, QuestRow::Attendance, panel.grid(4, 12), "OpenRecheckScreen");
  attendance.waitText = &panel.paragraph();
  UIManager::instance->AttendanceCheck = panel.closesAll().screen();
  buildAttendanceReward(kit, attendance);
}

void buildMailBox(Kit& kit) {
  MailBoxManager& mail = *MailBoxManager::instance;
  const Panel panel = kit.popup("MailboxScreen", theme::widePopupWidth, 900);
  // A small label inside the header, blank until the mail manager writes to it.
  mail.Day30RewardEndday = &panel.header(kit.text("mailTitle")).label({}, theme::smallText).colored(theme::quiet);
  const List list = panel.list();
  list.whenEmpty("icons/mail", kit.text("mailEmpty"));
  // The manager asks for a slot without an index. As this maker has no operation, the 0 passed on
  // is never used.
  mail.mailSlot = [make = rowMaker(kit, QuestRow::Mail, list.content)]() -> QuestItem& { return make(0); };
  // Closing goes through the UI manager's own operation, so that it runs there too and not just in
  // the panel.
  UIManager::instance->mailboxScreen =
      panel.closable("MailboxScreenScreenOpen", calls(&UIManager::MailboxScreenScreenOpen)).screen();
}

}  // namespace vigil
