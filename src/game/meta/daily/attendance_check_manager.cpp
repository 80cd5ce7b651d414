/*
 * Hands out one reward a day from a list read at start-up, and goes back to the first day after
 * the last. Pressing a day's row opens the claim screen once secondsToWait is negative;
 * RewardCheck then tests the time again, grants the reward, restarts the wait and moves dayCount
 * on. AttendanceUpdate is where dayCount wraps, so it has to run before the count is saved or used
 * as an index. List must be filled before onStart, which builds one row for each of its days.
 */
#include "game/meta/daily/attendance_check_manager.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/clock.h"
#include "game/meta/daily/quest_item.h"
#include "game/meta/owed_rewards.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr int kTicketsPerClaim = 2;

// Rounds down: 3599 seconds read as 59 minutes, 7300 as 2 hours, and less than a minute as 0
// minutes.
std::string waitMessage(int64_t secondsLeft) {
  const TextArray& lines = texts().NotEnoughCostInfo;
  return secondsLeft < kHour ? fillText(lines[costInfo::kReceiveInMinutes], secondsLeft / kMinute)
                             : fillText(lines[costInfo::kReceiveInHours], secondsLeft / kHour);
}

}  // namespace

void AttendanceCheckManager::onCreate() {
  const Data days = assets().data("data/daily.json")["attendance"];
  for (const Data& day : days.items()) {
    List.push_back({Reward(day["kind"].asInt(0, int(Reward::PrestigeStones))), day["amount"].asInt(1, kLargestInt)});
  }
  // dayCount wraps to 0 and is then used as an index, so List needs at least that one entry.
  if (List.empty()) days.fail("needs at least one day");
}

void AttendanceCheckManager::onStart() {
  attendanceStartTimestamp = loadCount("AttendanceStartTimestamp");
  dayCount = loadCount("AttendanceCount");
  for (int day = 0; day < int(List.size()); ++day) {
    QuestItem& row = *buttonITems.emplace_back(&button(day));
    row.icon->setSprite(rewardIconName(List[size_t(day)].rewardNum));
    row.userName->setText(std::to_string(day + 1) + "DAY");
    row.thisButton->onClick = [this, day] {
      OpenRecheckScreen(day);
      CheckRewardScreen(day);
    };
  }
  // The count was loaded with no regard to the length of the list. This call brings one that is
  // too large back to 0, and fills in the rows.
  AttendanceUpdate();
  start(watchForNextDay());
}

int64_t AttendanceCheckManager::secondsToWait() const {
  // In 64 bits, since a late start time plus a day may not fit an int. After a claim at 1000 the
  // result at 87400 is 0, which still counts as waiting; at 87401 it is -1 and the reward is due.
  return int64_t{attendanceStartTimestamp} + kDay - TimeStampLocal(device());
}

int AttendanceCheckManager::amountOf(int day) const { return satMul(List[size_t(day)].cost, reward3x); }

void AttendanceCheckManager::setMultiplier(int multiplier) {
  reward3x = multiplier;
  // The amounts on the rows include the multiplier, so they are written anew.
  AttendanceUpdate();
}

void AttendanceCheckManager::OpenRecheckScreen(int i) {
  if (const int64_t wait = secondsToWait(); wait >= 0) return CostManager::instance->TextInfoScreen(waitMessage(wait));
  // Other days can be looked at, but only the current one shows the buttons.
  rewardButtons->setActive(i == dayCount);
  attendanceDescriptionText->setText(fillText(texts().textInfo[info::kDaysInARow], i + 1));
  rewardIcon->setSprite(rewardIconName(List[size_t(i)].rewardNum));
  rewardCost->setNumber(amountOf(i));
  UIManager::instance->AttendanceRECheck->setActive(true);
}

void AttendanceCheckManager::CheckRewardScreen(int i) {
  SoundManager::instance->UISound();
  CostManager::instance->TextInfoScreen(fillText(texts().NotEnoughCostInfo[costInfo::kRewardWithTickets], amountOf(i)));
}

void AttendanceCheckManager::RewardCheck() {
  if (RealtimeDatabase::instance->serverTimeCheck) return tellInfo(info::kNetworkOff);
  if (isOffTheScale(TimeStampLocal(device()))) return tellInfo(info::kDeviceTimeWrong);
  // The screen may still be open after a claim. The wait has then started again, so a second press
  // ends here.
  if (secondsToWait() >= 0) return;
  attendanceStartTimestamp = TimeStampLocal(device());
  saveValue("AttendanceStartTimestamp", attendanceStartTimestamp);
  // Uses dayCount before it is raised below, so the reward is that of the day being claimed. The
  // tickets that follow do not take the multiplier.
  grantReward(List[size_t(dayCount)].rewardNum, amountOf(dayCount));
  OwedRewards::instance->grantLater(1, Reward::BossTickets, kTicketsPerClaim);
  OwedRewards::instance->grantLater(2, Reward::TimeAttackTickets, kTicketsPerClaim);
  ++dayCount;
  AttendanceUpdate();
  // Saved after AttendanceUpdate so that the wrapped count is stored: with 7 days, the last claim
  // makes it 7, which becomes 0.
  saveValue("AttendanceCount", dayCount);
  UIManager::instance->AttendanceRECheck->setActive(false);
}

void AttendanceCheckManager::AttendanceUpdate() {
  if (dayCount >= int(List.size())) dayCount = 0;
  for (int day = 0; day < int(buttonITems.size()); ++day) {
    const QuestItem& row = *buttonITems[size_t(day)];
    row.cost->setNumber(amountOf(day));
    // Exactly one of the three marks is on in each row: claimed, current or still to come.
    row.checkOnOff->setActive(day < dayCount);
    row.dayOnOff->setActive(day == dayCount);
    row.checkLimitOnOff->setActive(day > dayCount);
  }
  showWait();
}

void AttendanceCheckManager::showWait() {
  const int64_t wait = secondsToWait();
  newButton->setActive(wait < 0);
  waitText->setText(wait < 0 ? texts().label("attendanceREScript01") : waitMessage(wait));
}

// The game is often left running from one day into the next.
Routine AttendanceCheckManager::watchForNextDay() {
  for (;;) {
    co_await seconds(5);
    showWait();
  }
}

}  // namespace vigil
