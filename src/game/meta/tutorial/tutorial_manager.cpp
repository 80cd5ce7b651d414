// The start, the hint panel and the small talk.
#include "game/meta/tutorial/tutorial_manager.h"

#include <ranges>

#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/speech.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kHuntingLevel = 20;
constexpr float kChatterWait = 40;
constexpr float kChatterRest = 2;
constexpr int kEarlyTalks = 11;
constexpr int kAllTalks = 25;
// From this dfLevel on, the random pick covers kAllTalks exchanges instead of kEarlyTalks.
constexpr int kLateTalksNight = 100;

// None where the player's language has no such exchange.
std::vector<std::string> linesOf(const std::string& talk) {
  std::vector<std::string> lines;
  if (talk.empty()) return lines;
  // An ampersand parts the lines of one exchange: a text with one ampersand gives two lines, said
  // by the two speakers in turn.
  for (const auto line : talk | std::views::split('&')) lines.emplace_back(line.begin(), line.end());
  return lines;
}

}  // namespace

// The table must be there before onStart(), where loadChain() picks a row from it.
void TutorialManager::onCreate() { readChain(); }

void TutorialManager::onStart() {
  gameStartAlready = WriteJson::instance->GetInt("GameStartAlready");
  // 0 means that neither the intro nor the guided start has been finished.
  if (gameStartAlready == 0) {
    IntroOpen();
  } else {
    const MainManager& hero = *MainManager::instance;
    CollectionManager::instance->NewMonActive(kFirstGuardian);
    UIManager::instance->questButton->setActive(hero.rebirth > 1 || hero.playerLevel >= kHuntingLevel);
  }
  loadHunt();
  loadChain();
  start(RandomTextPlayer());
}

void TutorialManager::showHint(const std::string& text, const Object* picture) {
  // Without a picture the pointer is null and matches neither, so both images are hidden.
  for (Object* each : {tutoImg, tutoImg01}) each->setActive(each == picture);
  missonInfoText->setText(text);
  missonInfoScreen->setActive(true);
}

void TutorialManager::hideHint() { missonInfoScreen->setActive(false); }

Routine TutorialManager::Dialog(Handle<DraUIReceive> speaker, std::string line) {
  co_await seconds(kLineTime);
  // Checked after the wait, because the speaker may be gone or a fight may have begun in the
  // meantime.
  if (speaker && !dragonAtt) speaker->DialogText(line);
}

Routine TutorialManager::RandomTextPlayer() {
  for (;;) {
    co_await seconds(kChatterWait);
    // Goes back to the full wait of 40 seconds, so small talk does not break in right after the
    // intro.
    if (introing) continue;
    if (!dragonAtt) {
      bool heroSpeaks = random().range(0, 2) == 0;
      const int talk =
          random().range(0, DefenceManager::instance->dfLevel >= kLateTalksNight ? kAllTalks : kEarlyTalks);
      const TextArray& talks = heroSpeaks ? texts().ranPlayerScriptText : texts().ranDragonScriptText;
      const std::vector<std::string> lines = linesOf(talks.saidLine(talk));
      for (const std::string& line : lines) {
        // The pause comes before each line, so an exchange of two lines makes a round of 40 + 2 *
        // 3.5 + 2 = 49 seconds.
        co_await seconds(kLineTime);
        say(heroSpeaks ? Speaker::Hero : Speaker::Companion, line);
        heroSpeaks = !heroSpeaks;
      }
    }
    co_await seconds(kChatterRest);
  }
}

}  // namespace vigil
