#include "game/stages/field/npc_manager.h"

#include "engine/widgets/label.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/start_order.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/text_receive.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

// The hero levels at which the town opens up. A rebirth opens all of it.
constexpr int kStagePortalLevel = 20;
constexpr int kBossPortalLevel = 30;
constexpr int kStoreLevel = 50;

constexpr int kLineCount = 16;
constexpr int kLineStoreClosed = 7;
// An old refusal by a level below the one her portal opens at.
constexpr int kLineRiaTooEarly = 5;
constexpr int kLineBossPortalHint = 9;
constexpr float kLineTime = 5, kSilenceTime = 4, kRefusalTime = 3;

bool reborn() { return MainManager::instance->rebirth > 1; }
bool reached(int level) { return reborn() || MainManager::instance->playerLevel >= level; }
void walkTo(Vec2 point) { UnitManager::instance->hero->MoveTo(point); }

}  // namespace

int NPCManager::startOrder() const { return start_order::kTown; }

void NPCManager::onStart() {
  Reseting();
  UIManager::instance->LockButtonOff();
  BossAttLockImage->setActive(false);
}

void NPCManager::Reseting() {
  for (int npc = 0; npc < kTalkers; ++npc) hush(npc);
  infoTextTuto = false;
  stopAllRoutines();
  start(TextStartTime(random().range(0, kTalkers), false));
  if (reached(kStagePortalLevel)) openStagePortal();
  if (reached(kBossPortalLevel)) openBossPortal();
}

// The time-attack lock stays until its portal opens, so that the town always shows one of the two.
void NPCManager::UpdateLock() {
  if (reborn()) BossAttLockImage->setActive(false);
}

void NPCManager::openStagePortal() {
  TAPortal->setActive(true);
  TimeAttLockImage->setActive(false);
}

void NPCManager::openBossPortal() {
  redPortal->setActive(true);
  BossAttLockImage->setActive(false);
}

void NPCManager::NPCOff() {
  showTownsfolk(false);
  TAPortal->setActive(false);
}

void NPCManager::NPCON() { showTownsfolk(true); }

void NPCManager::showTownsfolk(bool shown) {
  for (Object* npc : {nPC_Bongba, nPC_lily, nPC_boy, nPC_blackCat, cauldron}) npc->setActive(shown);
}

TextReceive& NPCManager::bubbleOf(int npc) const {
  return *std::array{nPC_Bongba, nPC_lily, nPC_boy}[npc]->get<TextReceive>();
}

// The townsfolk stand close together, so a line takes the place of any other. There is none where the player's
// language has nothing to say.
int NPCManager::say(int npc, const std::string& line) {
  for (int other = 0; other < kTalkers; ++other) hush(other);
  if (line.empty()) return 0;
  bubbleOf(npc).dialogue->setActive(true);
  bubbleOf(npc).dialogueText->setText(line);
  speaker_ = npc;
  return shownLine_ = ++linesSaid_;
}

void NPCManager::hush(int npc) {
  bubbleOf(npc).dialogue->setActive(false);
  if (npc != speaker_) return;
  shownLine_ = 0;
  answering_ = false;
}

// Small talk: the lines of the NPC's list that the player's language says, but for those that are no small talk: a
// refusal, and Roy's lines 1 to 3, which the town never says.
std::string NPCManager::drawLine(int npc) {
  const auto drawWithout = [this](const TextArray& list, int first, int count) {
    std::vector<int> lines = list.said(0, kLineCount);
    std::erase_if(lines, [&](int line) { return line >= first && line < first + count; });
    return lines.empty() ? std::string() : list[lines[size_t(random().range(0, int(lines.size())))]];
  };
  if (npc == kBongba) return drawWithout(texts().NPC_BongbaTextList, kLineStoreClosed, 1);
  if (npc == kRia) return drawWithout(texts().NPC_lilyTextList, kLineRiaTooEarly, 1);
  return drawWithout(texts().NPC_boyTextList, 1, 3);
}

// A tap is always answered: where the player's language does not turn a young hero away, Ria does so in English.
int NPCManager::speak(int npc, bool tapped) {
  std::string line = drawLine(npc);
  if (npc == kRia && !reached(kStagePortalLevel)) {
    const TextArray& messages = texts().NotEnoughCostInfo;
    line = tapped ? messages[costInfo::kTooEarlyToLeave] : messages.saidLine(costInfo::kTooEarlyToLeave);
  } else if (npc == kRia && tapped) {
    openStagePortal();
    if (!reborn()) UIManager::instance->questButton->setActive(true);
  } else if (npc == kRoy && reached(kBossPortalLevel)) {
    if (tapped) openBossPortal();
    if (!tapped && !reborn()) line = texts().NPC_boyTextList.saidLine(kLineBossPortalHint);
  }
  const int said = say(npc, line);
  answering_ = tapped && said != 0;
  return said;
}

// The town's own cycle goes round for ever; a tap adds a single line. The cycle keeps quiet while the answer to a tap
// is read, and each takes away only its own line, so that an answer stays for the whole of its time.
Routine NPCManager::TextStartTime(int randomNpc, bool tapped) {
  do {
    int said = 0;
    if (!TutorialManager::instance->introing && (tapped || !answering_)) said = speak(randomNpc, tapped);
    co_await seconds(kLineTime);
    if (said != 0 && said == shownLine_) hush(randomNpc);
    randomNpc = random().range(0, kTalkers);
    co_await seconds(kSilenceTime);
    infoTextTuto = false;
  } while (!tapped);
}

void NPCManager::TextStart(int randomNpc) {
  if (!infoTextTuto) start(TextStartTime(randomNpc, true));
}

void NPCManager::GambleScreenOpen() {
  walkTo(bongbaPoint);
  if (reached(kStoreLevel)) return UIManager::instance->GambleScreenOpen();
  say(kBongba, texts().NPC_BongbaTextList.saidLine(kLineStoreClosed));
  infoTextTuto = true;
  after(kRefusalTime, [this] {
    hush(kBongba);
    hush(kRoy);
  });
}

void NPCManager::MissonScreenOpen() { walkTo(lilyPoint); }
void NPCManager::RedPortalOpen() { walkTo(boyPoint); }
void NPCManager::TimeAttOpen() { UIManager::instance->StageScreenOpen(); }
void NPCManager::BossLevelOpen() { BossLevelManager::instance->BossLevelOpen(); }
void NPCManager::MixScreenOpen() { UIManager::instance->MixBoxScreenOpen(); }
void NPCManager::HoldONOff() { DefenceManager::instance->HoldPosON(); }
void NPCManager::LockTimeAtt() { UIManager::instance->LockInfoText(kStagePortalLevel); }
void NPCManager::LockBossAtt() { UIManager::instance->LockInfoText(kBossPortalLevel); }

}  // namespace vigil
