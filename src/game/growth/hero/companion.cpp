// Feeding the companion, and the Intimacy that fades while she is not fed.
#include "engine/core/object.h"
#include "engine/graphics/visual.h"
#include "engine/widgets/label.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/growth/hero/intimacy.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr float kStepTime = 2;
// A point of intimacy lasts 60 steps of 2 seconds, which is two minutes.
constexpr int kStepsPerPoint = 60;
// The mood icon goes when the countdown reads 58. After a feeding sets it to 60, that is the third
// step, 4 to 6 seconds later.
constexpr int kMoodFadesAt = 58;

UnitFSM& companion() { return *UnitManager::instance->companion; }
SpriteRenderer& moodIcon() { return *companion().emoticon; }

}  // namespace

// The saved numbers are clamped before use, so a damaged save can neither stretch the countdown
// nor push the intimacy past its range. The fading routine starts last, once both numbers are in
// place.
void MainManager::startCompanion() {
  relationshipTime = std::clamp(WriteJson::instance->GetInt("relationshipTime"), 0, kStepsPerPoint);
  relationshipAmount = std::clamp(WriteJson::instance->GetInt("relationshipAmount"), 0, kMaxIntimacy);
  dragonLadyAB = intimacyBand(relationshipAmount).strength;
  DragonRelatUp.relation->setText(texts().relationship);
  DragonRelatUp.cost->setText(texts().relationshipAll);
  AllMeatsButton->setActive(false);
  showIntimacy();
  start(RelationshipDown());
}

// This also writes her stats onto her row.
void MainManager::refreshCompanion(Health health) { companion().playerParams->rederive(health); }

// The count goes up before feed, because feed starts the routine that reads it.
void MainManager::RelationshipUp() {
  if (!canFeed()) return;
  ++allMeatButtonCount;
  feed(1);
}

void MainManager::RelationshipUpAll() {
  if (!canFeed()) return;
  // Gives no more than there is room for: with 40 pieces and 15 points to go, it takes 15 and
  // leaves 25 in the wallet.
  feed(std::min(CostManager::instance->meatAmount, kMaxIntimacy - relationshipAmount));
  AllMeatsButton->setActive(false);
}

// Besides answering, this tells the player why not. Being full is checked first, so a full
// companion gives that message even when there is no meat either.
bool MainManager::canFeed() const {
  CostManager& wallet = *CostManager::instance;
  const bool full = relationshipAmount >= kMaxIntimacy;
  if (!full && wallet.meatAmount > 0) return true;
  tellCostInfo(full ? costInfo::kIntimacyMax : costInfo::kNoMeat);
  return false;
}

// Callers must have passed canFeed and kept pieces within the room left, as nothing is clamped
// here. The new strength is stored before refreshCompanion works out her stats again.
void MainManager::feed(int pieces) {
  CostManager::instance->SubMeat(pieces);
  start(RelationshipAllMeatButton());
  relationshipAmount += pieces;
  // Any feeding restarts the full two minutes, however little was left. It comes before
  // saveIntimacy so that the save holds both new values.
  relationshipTime = kStepsPerPoint;
  saveIntimacy();
  // The mission counts pieces, not presses, so giving 15 at once counts 15 times.
  for (int i = 0; i < pieces; ++i) TutorialManager::instance->MissonCountAddUpdate(missionEvent::kMeatFed);

  const IntimacyBand band = intimacyBand(relationshipAmount);
  dragonLadyAB = band.strength;
  companion().object().get<DraUIReceive>()->draATTTime = band.attackSeconds();
  refreshCompanion(Health::Refill);
  showIntimacy();
  showMood(band.moodWhenFed);
  JewelManger::instance->JewelDropEffect(meatImage, &companion().object());
}

void MainManager::showIntimacy() { DragonRelatUp.relationAmount->setText(std::to_string(relationshipAmount) + "%"); }

void MainManager::showMood(int mood) {
  moodIcon().sprite = emoticons[size_t(mood)];
  moodIcon().setActive(true);
}

void MainManager::saveIntimacy() const {
  WriteJson::instance->SetInt("relationshipAmount", relationshipAmount);
  WriteJson::instance->SetInt("relationshipTime", relationshipTime);
}

// Every second feeding offers to give all the meat at once.
Routine MainManager::RelationshipAllMeatButton() {
  if (allMeatButtonCount >= 2) {
    AllMeatsButton->setActive(true);
    allMeatButtonCount = 0;
    co_await seconds(2);
    // If nobody fed her a single piece during the wait, the count is still 0 and the offer goes.
    // Otherwise this routine leaves it up for two seconds more.
    if (allMeatButtonCount == 0) AllMeatsButton->setActive(false);
  }
  co_await seconds(2);
  AllMeatsButton->setActive(false);
}

Routine MainManager::RelationshipDown() {
  for (;;) {
    co_await seconds(kStepTime);
    DragonRelatUp.necHp->setNumber(companion().playerParams->HPInspector);
    DragonRelatUp.necAtt->setNumber(companion().playerParams->ATTInspector);
    if (relationshipTime <= 0) {
      // The mood comes from the intimacy before the point is taken off. During the intro the icon
      // stays away, but the point is lost all the same.
      if (!TutorialManager::instance->introing) showMood(intimacyBand(relationshipAmount).moodWhenHungry);
      relationshipTime = kStepsPerPoint;
      relationshipAmount = std::max(relationshipAmount - 1, 0);
    } else if (relationshipTime == kMoodFadesAt) {
      moodIcon().setActive(false);
    }
    // This also runs in the step that reset the countdown, so that step ends at 59. The next point
    // goes exactly 60 steps later.
    --relationshipTime;
    showIntimacy();
    saveIntimacy();
  }
}

}  // namespace vigil
