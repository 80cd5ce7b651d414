// The story, the scripted first night and the talk that follows it.
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/boot/login.h"
#include "game/core/presentation/night_set.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/tutorial/speech.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/field/portal.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/text_receive.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kStoryLines = 8;
constexpr int kStoneAppears = 5;

// Elements of tutoText. Each talk is a run of them, with a letter for each line: the hero or the companion.
constexpr int kArrivalTalk = 0;
constexpr std::string_view kArrivalSpeakers = "HCHCHC";
constexpr int kFirstGuardLine = 6, kSecondGuardLine = 7;
constexpr int kMoveHint = 8, kAttackHint = 9, kSwordLine = 10, kTamingHint = 11;
constexpr int kMorningTalk = 12;
constexpr std::string_view kMorningSpeakers = "CHCHCHCCCCHCCHC";

void speak(char speaker, int line) { say(speaker == 'H' ? Speaker::Hero : Speaker::Companion, texts().tutoText[line]); }

// The lines of a talk that the player's language says, each with its speaker.
std::vector<std::pair<char, int>> talk(int first, std::string_view speakers) {
  std::vector<std::pair<char, int>> lines;
  for (const int line : texts().tutoText.said(first, first + int(speakers.size()))) {
    lines.emplace_back(speakers[size_t(line - first)], line);
  }
  return lines;
}

void shout(Object* guardBubble, int line) {
  // Without a bubble the line is dropped and the script goes on.
  if (guardBubble) guardBubble->get<TextReceive>()->DialogText(texts().tutoText[line]);
}

void makeEnemiesTamable() {
  eachFighter<UnitFSM>(MonsterManager::instance->enemies, [](UnitFSM& enemy) { enemy.TamingAble(); });
}

// The buttons that are hidden for the intro and come back at its end.
void showPlayButtons(bool shown) {
  const UIManager& ui = *UIManager::instance;
  for (Object* button :
       {ui.dfStartButton, ui.holdButton, ui.autoButton, ui.dragonSkillButton, ui.questButton01, ui.reviewButtonScreen,
        ui.collButton, ui.quest01Button, DefenceManager::instance->RepeatOffButton}) {
    button->setActive(shown);
  }
  // This one stays hidden while loginOff is set, even when the others come back.
  ui.attendButton->setActive(shown && !Login::instance->loginOff);
}

// The story starts its own night, so the ways into one are grey until it has ended. Its buttons come back a moment
// before that.
void closeNightDoors(bool closed) {
  UIManager::instance->dfStartButton->get<Button>()->interactable = !closed;
  DefenceManager::instance->greenPortal->get<Portal>()->setOpen(!closed);
}

void setTheStage(Scene& scene) {
  const Object& town = *scene.findWithTag(tag::kMap);
  town.get<NightSet>()->NightSetObjs();
  town.get<NPCManager>()->NPCOff();
  MonsterManager::instance->enemies.clear();
  UnitManager::instance->EventUnitSummon();
  DefenceManager::instance->enemyCountText->setActive(false);
  showPlayButtons(false);
  const UIManager& ui = *UIManager::instance;
  // These are not among the buttons of showPlayButtons(), so the call at the end of the intro does
  // not bring them back.
  for (Object* button : {ui.summonCardButton, ui.questButton, ui.mailButton}) button->setActive(false);
}

}  // namespace

void TutorialManager::IntroOpen() {
  introing = true;
  closeNightDoors(true);
  introScreen->setActive(introCount < kStoryLines);
  if (introCount < kStoryLines) {
    introText->setText(texts().introText[introCount]);
    introIcon01->setActive(introCount < kStoneAppears);
    introIcon02->setActive(introCount >= kStoneAppears);
    ++introCount;
  } else {
    introEffScreen->setActive(true);
    start(IntroTutoText());
  }
}

Routine TutorialManager::IntroTutoText() {
  setTheStage(scene());
  const std::vector<std::pair<char, int>> arrival = talk(kArrivalTalk, kArrivalSpeakers);
  for (const auto& [speaker, line] : arrival) {
    speak(speaker, line);
    // The wait follows the line, so the last one can also be read before the night starts.
    co_await seconds(kLineTime);
  }
  start(firstNight());
}

// Runs by the clock and does not wait for the player to do what a hint says. Each hint must be
// hidden here, as showHint() sets no time limit.
Routine TutorialManager::firstNight() {
  DefenceManager& defence = *DefenceManager::instance;
  defence.EnterDFStage(defence.dfLevel);
  defence.fairyTownIcon->setActive(false);
  defence.offenseIcon->setActive(false);
  co_await seconds(1.5f);
  shout(UnitManager::instance->dialog, kFirstGuardLine);
  co_await seconds(3);
  shout(UnitManager::instance->dialog01, kSecondGuardLine);
  co_await seconds(0.5f);
  // The two hints are each shown for 3.5 seconds, with a gap of the same length after each.
  for (int hint = kMoveHint; hint <= kAttackHint; ++hint) {
    showHint(texts().tutoText[hint]);
    co_await seconds(kLineTime);
    hideHint();
    co_await seconds(kLineTime);
  }
  speak('H', kSwordLine);
  co_await seconds(1.5f);
  showHint(texts().tutoText[kTamingHint], tutoImg);
  makeEnemiesTamable();
  co_await seconds(1.5f);
  // The list of enemies is read afresh, so those that joined in the last 1.5 seconds are reached
  // too.
  makeEnemiesTamable();
  co_await seconds(6);
  hideHint();
  co_await seconds(kLineTime);
  showHint(texts().textInfo[info::kHeartBombHint], tutoImg01);
  co_await seconds(6);
  hideHint();
  co_await seconds(40);
  // The night may have ended during the waits, through IntroTutoReceive(). If not, the script
  // brings the party home itself once the 40 seconds are over.
  if (secondHalfBegun_) co_return;
  defence.DfHome();
  IntroTutoReceive();
}

void TutorialManager::IntroTutoReceive() {
  // Both the timeout in firstNight() and the end of the night can lead here. The flag lets the
  // first call through and drops later ones, so the morning talk does not run twice.
  if (!std::exchange(secondHalfBegun_, true)) start(IntroTutoTex01());
}

Routine TutorialManager::IntroTutoTex01() {
  showHint(texts().textInfo[info::kReturningSoon]);
  co_await seconds(2);
  UnitManager::instance->UnitEvDestroy();
  DefenceManager::instance->DfHome();
  hideHint();
  co_await seconds(1.5f);
  // The way home is covered for longer; the morning's first line is for the town in sight.
  while (StageManager::instance->blackScreen->activeSelf()) co_await nextTick();
  const std::vector<std::pair<char, int>> morning = talk(kMorningTalk, kMorningSpeakers);
  for (const auto& [speaker, line] : morning) {
    speak(speaker, line);
    co_await seconds(kLineTime);
  }
  // The buttons and the chain come back now, while introing and the closed doors last one second
  // longer.
  endIntro();
  co_await seconds(1);
  // Lets RandomTextPlayer() start its small talk, which it holds back while this is set.
  introing = false;
  closeNightDoors(false);
}

void TutorialManager::endIntro() {
  showPlayButtons(true);
  MissonStart();
  CollectionManager::instance->NewMonActive(kFirstGuardian);
  SummonManager::instance->GetSummonMana(kFirstGuardian, position());
  gameStartAlready = 1;
  // Until a value other than 0 is saved, onStart() begins the story from its first line, so
  // quitting halfway through the intro means seeing it again.
  saveValue("GameStartAlready", gameStartAlready);
  DefenceManager::instance->clear = false;
}

}  // namespace vigil
