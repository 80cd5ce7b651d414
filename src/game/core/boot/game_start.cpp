#include "game/core/boot/game_start.h"

#include "engine/core/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/texts/text_table.h"
#include "platform/preferences.h"

namespace vigil {
namespace {

// By language code.
constexpr std::string_view kWarnings[] = {
    "When you delete a game, your save data will be lost.",
    "앱 삭제 시 세이브 데이터가 지워집니다.",
    "ゲームを削除すると、セーブデータが消去されます。",
};

}  // namespace

void AwakeGame::onStart() {
  after(0.2f, [this] { scene().load("Start"); });
}

void GameStart::onStart() {
  appVerText->setText(device().facts.appVersion + " ver");
  logo->setActive(true);
  backBlack->setActive(true);
  const Preferences& preferences = device().preferences;
  const int stored = preferences.getInt("TransNum");
  showWarning(language::kEnglish);
  if (preferences.getInt("first") != 0 || stored == language::kKorean) showWarning(stored);
  progressBar->fillAmount = 0;
  start(WaitTheStart());
}

void GameStart::showWarning(int languageCode) {
  if (languageCode >= 0 && languageCode < std::ssize(kWarnings)) info->setText(kWarnings[languageCode]);
}

Routine GameStart::WaitTheStart() {
  co_await seconds(1);
  logo->setActive(false);
  co_await seconds(0.5f);
  start(LoadScene());
}

// The play scene is built within one tick, so the bar has no progress to follow and simply eases to its end.
Routine GameStart::LoadScene() {
  co_await nextTick();
  for (float timer = kTick; progressBar->fillAmount < 1; timer += kTick) {
    co_await nextTick();
    progressBar->fillAmount = std::lerp(progressBar->fillAmount, 1.f, std::min(timer, 1.f));
  }
  GameLoad();
}

void GameStart::SelectLanguage(int num) {
  Preferences& preferences = device().preferences;
  preferences.setInt("TransNum", num);
  preferences.setInt("first", 1);
  // Or the first start of the play scene would put the device's language in place of this choice.
  preferences.setInt("firstLog", 1);
  showWarning(num);
  l_Select->setActive(false);
  GameLoad();
}

void GameStart::GameLoad() { scene().load("Game"); }

}  // namespace vigil
