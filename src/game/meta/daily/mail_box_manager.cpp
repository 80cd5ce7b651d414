/*
 * Runs a 30-day series of mails and pays each out when its row is pressed. Count30DayReward is the
 * hub: the timer, a return from pause, a new run and CheckMailList all go through it, and it
 * offers every mail due so far to ReceiveMail, which drops those already claimed or in the box. A
 * mail's state is saved under its key, while mailList lives in memory and is filled again after a
 * restart. RewardButton grants the reward, marks the key and removes the row.
 */
#include "game/meta/daily/mail_box_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/clock.h"
#include "game/meta/daily/quest_item.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kRunDays = 30;
constexpr float kDeliveryWait = 600;
// A mail is known by its day and kind alone, so the kinds have to differ: a second mail of one
// kind on the same day would be taken for the first.
constexpr std::array<std::pair<Reward, int>, 3> kDailyMails{
    {{Reward::SummonerTickets, 1}, {Reward::Diamonds, 100}, {Reward::EnhancementStones, 10}}};

// What a mail's key holds.
enum MailState { kNotDelivered, kDelivered, kClaimed };

// Counts whole units and drops those that fill the next larger one. 93784 seconds are 26.05 hours,
// of which 24 make a day, so the hour part is 2; in full, 1 day, 2 hours, 3 minutes and 4 seconds.
int partOf(double span, int unit, int unitsInNext) { return int(std::fmod(span / unit, unitsInNext)); }

std::string timeLeftText(int secondsLeft) {
  return fmt::format(fmt::runtime(texts().label("mailTimeLeft")), MailBoxManager::GetDay(secondsLeft),
                     MailBoxManager::GetHour(secondsLeft), MailBoxManager::GetMinute(secondsLeft));
}

}  // namespace

int MailBoxManager::GetDay(double span) { return partOf(span, kDay, 365); }
int MailBoxManager::GetHour(double span) { return partOf(span, kHour, 24); }
int MailBoxManager::GetMinute(double span) { return partOf(span, kMinute, 60); }
int MailBoxManager::GetSecond(double span) { return partOf(span, 1, 60); }

std::string MailBoxManager::GetMiliSecond(double span) {
  const std::string fraction = fmt::format("{:.2f}", std::fmod(span, 1));
  // Drops the leading zero: a span of 3.25 gives "0.25" and then ".25".
  return fraction.starts_with('0') ? fraction.substr(1) : fraction;
}

std::string MailBoxManager::Mail::key() const { return fmt::format("rewardDayCount{}{}", int(rewardNum), dayNum); }

void MailBoxManager::onStart() {
  day30StartTimestamp = loadCount("day30StartTimestamp");
  start(deliverRegularly());
}

void MailBoxManager::onPause(bool paused) {
  if (!paused) Count30DayReward();
}

Routine MailBoxManager::deliverRegularly() {
  for (;;) {
    // The wait comes first, as onPause already delivers when the game comes back.
    co_await seconds(kDeliveryWait);
    Count30DayReward();
  }
}

void MailBoxManager::Start30DayReward() {
  if (day30StartTimestamp != 0) return;
  const int now = TimestampLocal01(device());
  if (isOffTheScale(now)) return tellInfo(info::kDeviceTimeWrong);
  setRunStart(now);
  // No time has passed yet, so this brings the mails of day 0 at once.
  Count30DayReward();
}

// Mails of the old run that are still in the box can be claimed, but no longer have a key.
void MailBoxManager::setRunStart(int timestamp) {
  day30StartTimestamp = timestamp;
  saveValue("day30StartTimestamp", timestamp);
  // Goes up to and including 30, because Count30DayReward reaches day 30 when exactly 30 days have
  // passed. A key left as claimed would hold back that mail in the next run.
  for (int day = 0; day <= kRunDays; ++day) {
    for (const auto& [kind, amount] : kDailyMails) saveValue(Mail{day, kind, amount}.key(), kNotDelivered);
  }
  // Without a day they match no mail of the new run, so they neither block its delivery nor mark
  // its keys as claimed.
  for (Mail& mail : mailList) mail.dayNum = kNoDay;
}

void MailBoxManager::Count30DayReward() {
  const int now = TimestampLocal01(device());
  // The run then waits, as it does under a clock that was set back.
  const int elapsed = isOffTheScale(now) ? -1 : satSub(now, day30StartTimestamp);
  if (day30StartTimestamp != 0 && elapsed > kRunDays * kDay) {
    setRunStart(0);
  } else if (day30StartTimestamp != 0 && elapsed >= 0) {
    // Starts from day 0 each time, so days on which the game was not opened are made up: 200000
    // seconds after the start, days 0 to 2 are offered, nine mails in all.
    for (int day = 0; day <= elapsed / kDay; ++day) {
      for (const auto& [kind, amount] : kDailyMails) ReceiveMail({day, kind, amount});
    }
  }
  startButton->interactable = day30StartTimestamp == 0;
  // setRunStart may have ended the run just above, so the start time is read again here. A
  // negative elapsed time shows the full 30 days.
  Day30RewardEndday->setText(day30StartTimestamp == 0 ? "" : timeLeftText(kRunDays * kDay - std::max(elapsed, 0)));
}

bool MailBoxManager::CheckMailList() {
  Count30DayReward();
  return mailList.empty();
}

void MailBoxManager::ReceiveMail(Mail mail) {
  const auto same = [&](const Mail& held) { return held.dayNum == mail.dayNum && held.rewardNum == mail.rewardNum; };
  // A key that says only delivered does not stop the mail. That is how unclaimed mails return to
  // the box after a restart.
  if (loadCount(mail.key()) >= kClaimed || std::ranges::any_of(mailList, same)) return;
  saveValue(mail.key(), kDelivered);

  // The row is set before the mail is copied into the list, since RewardButton finds the mail by
  // that pointer.
  QuestItem& row = *(mail.row = &mailSlot());
  row.icon->setSprite(rewardIconName(mail.rewardNum));
  row.unitDescription->setText(fillText(texts().NotEnoughCostInfo[costInfo::kDailyReward], mail.dayNum + 1));
  // The texts for the amounts have to stand in the order of Reward, starting at kGoldAmount.
  row.cost->setText(fillText(texts().textInfo[info::kGoldAmount + int(mail.rewardNum)], mail.cost));
  // Holds on to the row and not to a position in the list, which shifts whenever an earlier mail
  // is removed.
  row.thisButton->onClick = [this, &row] { RewardButton(row); };
  mailList.push_back(mail);
  nameButtons();
  newButton->setActive(true);
  UIManager::instance->mailButton->setActive(true);
}

void MailBoxManager::RewardButton(const QuestItem& row) {
  const auto mail = std::ranges::find(mailList, &row, &Mail::row);
  const GambleManager& summons = *GambleManager::instance;
  // Asked before the grant, because the grant itself may fill the last place and would then look
  // like a refusal.
  const bool noRoom =
      mail->rewardNum == Reward::SummonerTickets && summons.summonAllCardAmount >= summons.summonAllCardAmountMax;
  grantReward(mail->rewardNum, mail->cost);
  if (noRoom) return;  // It was refused, so the mail stays.
  if (mail->dayNum != kNoDay) saveValue(mail->key(), kClaimed);
  // The row is reached through the mail, so it has to go before the mail is erased.
  mail->row->object().destroy();
  mailList.erase(mail);
  nameButtons();
  if (mailList.empty()) newButton->setActive(false);
}

// Numbers the buttons by their place in the list, so it runs after each arrival and each removal.
void MailBoxManager::nameButtons() {
  for (size_t i = 0; i < mailList.size(); ++i) {
    mailList[i].row->thisButton->object().name = fmt::format("RewardButton({})", i);
  }
}

}  // namespace vigil
