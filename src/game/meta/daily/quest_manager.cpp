/*
 * Keeps a saved progress counter for each quest row and turns full goals into diamonds. onCreate
 * builds List from the data file; onStart then binds the counted rows to their widgets, restores
 * their progress and starts a one-second clock. Changes of progress go through setProgress, which
 * caps, shows and saves them. Claims run from takeCompletions to pay. A row without a view is
 * passed over by counting, claiming and the buttons, so counts that come before onStart are
 * dropped.
 */
#include "game/meta/daily/quest_manager.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/realtime_database.h"
#include "game/core/save/saved_counts.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/daily/quest_item.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// The numbers are part of the save keys, which is why a row that counts nothing keeps its place.
enum Row { kSlay, kTame, kUnused, kHeroUpgrade, kReroll, kStage, kSynthesis, kArchive, kPlay20, kPlay100, kRows };

// With a goal of 100, progress stops at 300: up to three claims can wait, and further counts are
// dropped until one is taken.
constexpr int kBankedCompletions = 3;
constexpr int kSecondsPerSave = 6;

bool isComplete(const QuestManager::QuestManagerList& quest) { return quest.view && quest.curcount >= quest.count; }

}  // namespace

void QuestManager::onCreate() {
  const Data quests = assets().data("data/daily.json")["quests"];
  for (int row = 0; row < kRows; ++row) {
    // Rows are read by position, so the data file must list the quests in the order of Row, with
    // an entry for kUnused too.
    const Data quest = quests.at(size_t(row));
    List.push_back({.cost = quest["diamonds"].asInt(0, 1000),
                    .count = quest["goal"].asInt(1, 1000000),
                    .icon = quest["icon"].asString(),
                    .key = saveKey("QuestCount", row)});
  }
}

void QuestManager::onStart() {
  for (int row = 0; row < kRows; ++row) {
    if (row == kUnused) continue;
    QuestManagerList& quest = List[size_t(row)];
    quest.view = &button(row);
    quest.view->icon->setSprite(quest.icon);
    quest.view->unitDescription->setText(texts().questDescription[row]);
    quest.view->cost->setNumber(quest.cost);
    quest.view->count->setNumber(quest.count);
    // The handler keeps a reference into List, so List must not grow, shrink or be reordered from
    // here on.
    quest.view->thisButton->onClick = [this, &quest] { Purchase(quest); };
    // Going through setProgress also trims a saved value that lies above the cap and writes it
    // back.
    setProgress(quest, loadCount(quest.key));
  }
  totalPlayTime = loadCount("totalPlayTime");
  ButtonUpdate();
  start(countSeconds());
}

void QuestManager::setProgress(QuestManagerList& quest, int progress) {
  // The goal is at most 1000000, so the product stays within 3000000 and cannot overflow.
  quest.curcount = std::min(progress, quest.count * kBankedCompletions);
  quest.view->curcount->setNumber(quest.curcount);
  saveValue(quest.key, quest.curcount);
}

void QuestManager::count(int row) {
  QuestManagerList& quest = List[size_t(row)];
  if (quest.view) setProgress(quest, quest.curcount + 1);
}

void QuestManager::EnemyDeadCount() {
  count(kSlay);
  StageManager::instance->AllEnemyDie();
}

void QuestManager::SummonCount() { count(kTame); }
void QuestManager::NECUpCount() { count(kHeroUpgrade); }
void QuestManager::SkillResetCount() { count(kReroll); }
void QuestManager::StageCount() { count(kStage); }
void QuestManager::MixSuccessCount() { count(kSynthesis); }
void QuestManager::CollrectCount() { count(kArchive); }
void QuestManager::PlayTimeCount20() { count(kPlay20); }

void QuestManager::PlayTimeCount100() {
  count(kPlay100);
  totalPlayTime = satAdd(totalPlayTime, 1);
  // The first five calls return here and the sixth saves, so a killed game loses at most five
  // counted seconds of the total. The two quest rows are saved every second.
  if (++countPlayTimeSave < kSecondsPerSave) return;
  countPlayTimeSave = 0;
  saveValue("totalPlayTime", totalPlayTime);
  if (const int now = RealtimeDatabase::instance->serverTimeSec; now != 0) saveValue("ServerTimeSave", now);
}

int QuestManager::takeCompletions(QuestManagerList& quest, int most) {
  if (!isComplete(quest)) return 0;
  // With a goal of 100 and progress of 250, a limit of 3 takes 2 completions and leaves 50; a
  // limit of 1 leaves 150, so the row can be claimed again.
  const int completions = std::min(quest.curcount / quest.count, most);
  setProgress(quest, quest.curcount - completions * quest.count);
  return completions * quest.cost;
}

void QuestManager::pay(int diamonds) {
  // Runs after the progress was lowered and before the zero check, so the buttons are right even
  // when nothing is paid.
  ButtonUpdate();
  if (diamonds == 0) return;
  SoundManager::instance->UIButtonSound();
  CostManager::instance->AddToDia(diamonds);
}

void QuestManager::Purchase(QuestManagerList& bought) { pay(takeCompletions(bought, 1)); }

void QuestManager::AllReward() {
  int allRewardCost = 0;
  for (QuestManagerList& quest : List) allRewardCost += takeCompletions(quest, kBankedCompletions);
  pay(allRewardCost);
}

void QuestManager::ButtonUpdate() {
  for (const QuestManagerList& quest : List) {
    if (quest.view) quest.view->thisButton->interactable = isComplete(quest);
  }
  allRewardButton->interactable = std::ranges::any_of(List, isComplete);
  newButton->setActive(allRewardButton->interactable);
}

Routine QuestManager::countSeconds() {
  for (;;) {
    co_await seconds(1);
    PlayTimeCount20();
    PlayTimeCount100();
    // The event counters don't refresh the buttons themselves; a goal they reach lights up with
    // the next tick, up to a second later.
    ButtonUpdate();
  }
}

}  // namespace vigil
