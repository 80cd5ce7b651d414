// DefenceManager: the gold dungeon, and the countdowns that open it and the fairy town.
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/core/save/countdown.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/tutorial/widget_motion.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/event_unit01_fsm.h"
#include "game/stages/modes/night_rules.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

// Added to a crystal's spot, this places the hero one unit below it.
constexpr Vec2 kBeforeCrystal{0, -1};
constexpr int kLineRedCrystals = 7;

void arm(Object& redCrystal, int number) {
  redCrystal.setActive(true);
  EventUnit01FSM& spawner = *redCrystal.get<EventUnit01FSM>();
  spawner.crystalNum = number;
  // SummonCrystal returns at once while this is set, so a crystal used on an earlier visit would
  // stay idle without the reset. The number is set before the call because it decides the pace.
  spawner.summonFirst = false;
  spawner.playerParams->InitParams();
  spawner.playerParams->HPFullRecovery();
  spawner.SummonCrystal();
}

}  // namespace

// charge sets each countdown to its full length, so the saved seconds are put in afterwards. The
// countdown works through a pointer to sec and therefore sees the replaced value.
void DefenceManager::resumeSideTrips() {
  OffensePortalStart();
  FairyPortalStart();
  for (SideTrip* trip : {&offense, &fairyTown}) {
    // With a secMax of 300, a saved 500 becomes 300 and a saved -5 becomes 0.
    trip->sec = std::clamp(WriteJson::instance->GetInt(trip->saveKey), 0, trip->secMax);
  }
}

void DefenceManager::OffensePortalStart() { charge(offense, texts().goldDunText); }

void DefenceManager::FairyPortalStart() { charge(fairyTown, texts().fairyTownText); }

// Locks the trip's button and runs its time down from the full length; the button opens again when
// the countdown ends.
void DefenceManager::charge(SideTrip& trip, const std::string& readyText) {
  trip.sec = trip.secMax;
  trip.button->interactable = false;
  trip.iconAni->color = trip.waitingTint;
  trip.motion->loop("Still");
  // The trip is held by reference and must outlive the countdown. The text is copied, since this
  // runs long after the call has returned.
  const auto ready = [&trip, readyText] {
    trip.button->interactable = true;
    trip.iconAni->color = trip.readyTint;
    trip.motion->loop("D_Effect12");
    trip.iconText->setText(readyText);
  };
  // Without this, a recharge would leave two countdowns lowering the same sec.
  stop(trip.countdown);
  trip.countdown = start(countDown({.left = &trip.sec, .key = trip.saveKey, .label = trip.iconText, .onEnd = ready}));
}

void DefenceManager::showSideTrips() {
  offenseIcon->setActive(dfLevel >= night::kFirstGoldDungeon);
  fairyTownIcon->setActive(dfLevel >= night::kFirstFairyTown);
}

void DefenceManager::hideSideTrips() {
  offenseIcon->setActive(false);
  fairyTownIcon->setActive(false);
}

void DefenceManager::alskdjfa() {
  greenPortal->setActive(false);
  yellowPortal->setActive(false);
}

// The screen closes even when the trip is refused, which happens outside a run and when the
// dungeon is already open.
void DefenceManager::GoOffense() {
  UIManager::instance->OffenseREScreenClose();
  if (!dfOnOff || offenseOn) return;
  abandonWave();
  // A pending change of map is settled now, before its routine is stopped, so that the way back
  // leads to the new map. The floor of 1 keeps the home map out.
  if (isRunning(nextMap_)) curSetMap = std::max(night::mapOf(dfLevel, random()), 1);
  stop(nextMap_);
  // sponMonBreak makes placeEnemy refuse monsters until setUpWave clears it for the dungeon's own
  // wave.
  sponMonBreak = offenseStart = offenseOn = true;
  OffensePortalStart();
  coverFor(kShortCover);

  EnemyOffAll();
  restoreCrystal();
  hideSideTrips();
  hidePreview();
  showPortals(false);
  for (Object* control : {RepeatOffButton, RepeatEff, UIManager::instance->dfStageRepeatScreen})
    control->setActive(false);
  SetMap(night::dungeonMapOf(dfLevel, random()));
  dungeonEntry_ = start(enterDungeon());
}

Routine DefenceManager::enterDungeon() {
  battlefield::stopHero();
  battlefield::placeHero(of_crystalSpot + kBeforeCrystal);
  co_await seconds(0.2f);
  AllHoldOff();
  battlefield::companionSays(kLineRedCrystals);
  offense_spot->setActive(true);
  moveCrystal(of_crystalSpot);
  // Set before the crystals are armed, because they take their burst interval from sponSpeed; a
  // surprise wave would keep these values as well.
  sponSpeed = normalsponSpeed * speedFactor();
  sponCount = normalsponCount;
  arm(*cur_red_crystal, 1);
  arm(*cur_red_crystal01, 2);
  // From here on spawnStep uses the red crystals' spots, and endRun knows that it has a dungeon to
  // clear.
  offense01 = 1;
  NextLevelSet();
  co_await seconds(kShortCover);
  offenseStart = false;
}

void DefenceManager::leaveDungeon() {
  offenseOn = false;
  OffenseClear();
  OffencClear();
  showSideTrips();
}

// Undoes the dungeon's placement without touching the night's map, which is why endRun can use it
// too.
void DefenceManager::OffenseClear() {
  offense01 = 0;
  offense_spot->setActive(false);
  moveCrystal(df_crystalSpot);
  battlefield::stopHero();
}

void DefenceManager::OffencClear() {
  EnemyOffAll();
  offense01 = 0;
  coverFor(kLongCover);
  AllLoadHoldUnit();
  battlefield::placeHero(df_crystalSpot + kBeforeCrystal);
  // Repeat mode was interrupted by the trip, so it is set to go on from here.
  if (repeatDF) nextLevelON = true;
  showRepeatMode();
  // curSetMap still holds the night's map, since the dungeon's map was shown without being stored
  // there.
  SetMap(curSetMap);
  showPortals(true);
}

}  // namespace vigil
