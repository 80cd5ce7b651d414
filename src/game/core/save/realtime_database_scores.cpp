// The ranking query, and the controls of the developer panel.
#include <algorithm>

#include "engine/widgets/label.h"
#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/score_list.h"
#include "game/core/ui/small_widgets.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/daily/ranking_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace vigil {
namespace {

constexpr int kTestScoreLimit = 1000;
constexpr float kEraseRestartDelay = 2.5f;

CloudClient::Changes testProfile(const CloudUser& user) {
  return {{"/users/" + user.id + "/username", CloudValue::quote(user.displayName)},
          {"/users/" + user.id + "/score", "100"}};
}

}  // namespace

// The rows do not wait for the poll: the screen is filled half a second from now, and would miss every other answer.
void RealtimeDatabase::OnClickOrderBy() {
  RankingManager& ranking = *RankingManager::instance;
  // Emptied at once, so a failed request leaves no rows of an earlier ranking.
  ranking.List.clear();
  cloud().read("stageScores", guard_([&ranking](const CloudResult& result) {
                 if (!result.ok()) return;
                 // Emptied again, because two requests open together would otherwise both add
                 // their rows.
                 ranking.List.clear();
                 for (const CloudValue& entry : result.value.orderedBy("score")) {
                   auto& row = ranking.List.emplace_back();
                   row.userName = entry.child("email").text;
                   row.scoreCount = entry.child("score").toInt();
                 }
                 ranking.RankingUpdateItems();
               }));
  start(ranking.AfterRank());
}

void RealtimeDatabase::TestInitDatabase() {
  // Goes straight to WriteSave without SaveData's test for an upload in progress; the cooldown,
  // the copy and the owner are still checked further on.
  if (userOrSignIn()) WriteSave(Upload::Periodic);
}

void RealtimeDatabase::OnClickMaxScores() {
  const int score = random().range(0, kTestScoreLimit);
  const std::string entry = scoreEntry(score, deviceSeconds());
  cloud().transact(
      "stageScores", [score, entry](const CloudValue& list) { return withScore(list, score, entry); },
      [](const CloudResult& result) { logInfo("Score transaction: " + (result.ok() ? "completed" : result.error)); });
}

void RealtimeDatabase::LoadLeaderboard() {
  leaderboardListener_ = cloud().listen("top5scores", [](const CloudResult& result) {
    if (!result.ok()) return logWarning("The leaderboard cannot be read: " + result.error);
    const auto scored = [](const CloudValue& entry) { return entry.child("score").exists(); };
    // An empty list gives no warning, as all_of holds for no entries.
    if (!std::ranges::all_of(result.value.children, scored)) logWarning("A leaderboard entry has no score");
  });
}

void RealtimeDatabase::OnClickUpdateChild() {
  // The profile's keys carry the full path from users on, so the path given here is empty.
  if (Login::user) cloud().update("", testProfile(*Login::user), {});
}

void RealtimeDatabase::OnClickPush() {
  // The same keys now sit under a new key and the user's id, apart from the profile that
  // OnClickUpdateChild writes.
  if (Login::user) cloud().update(cloud().pushKey() + "/" + Login::user->id, testProfile(*Login::user), {});
}

void RealtimeDatabase::TestCopyToClipboard() {
  ClipboardExtension::CopyToClipboard(device(), "Am I in the Clipboard?");
}

void RealtimeDatabase::FailList(const std::string& text) {
  Object& line = FailText();
  line.setParent(FailTextPos);
  line.get<Label>()->setText(text);
}

// The answer only queues the comparison, and QuitGame carries it out when it next runs the
// actions.
void RealtimeDatabase::PlayTimeCheckRead() {
  readChecked("TotalTime", [this](const CloudValue& value) {
    actions_.push_back([this, cloudTime = value.toInt()] {
      // A cloud time of 7200 against 3600 here erases the preferences and restarts after 2.5
      // seconds; 0 or an equal time erases nothing.
      if (cloudTime != 0 && cloudTime > QuestManager::instance->totalPlayTime) {
        device().preferences.deleteAll();
        restartAfter(kEraseRestartDelay);
      }
      // Written after the erasing, which would otherwise remove it.
      device().preferences.setInt("verFirst", 1);
    });
  });
}

}  // namespace vigil
