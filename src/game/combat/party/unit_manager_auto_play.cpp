/*
 * Switches the hero's auto-play on and off and keeps the timed period that allows it. AutoButton
 * flips the state at once under a pass, during a period or while auto-play is on; otherwise it
 * opens or closes the offer. AutoADStart begins a full period and flips the state, and the
 * count-down leads to endAutoPlayPeriod. autoClose stays true while a period runs.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/save/countdown.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/video/ad_manager.h"

namespace vigil {
namespace {

const std::string kPeriodKey = "autoAdCoolTime";
constexpr Color kDimmed{255, 255, 255, 170};
constexpr Color kGlow{255, 218, 189, 255};

}  // namespace

void UnitManager::setAutoPlay(bool on) {
  hero->autoPlay = on;
  autoImage->color = autoText->color = on ? kWhite : kDimmed;
  autoImage01->color = on ? kGlow : kClear;
}

void UnitManager::AutoButton() {
  if (ADManager::instance->adPass != 0 || autoClose || hero->autoPlay) {
    setAutoPlay(!hero->autoPlay);
  } else {
    AutoADScreenOpen();
  }
}

// Just after a period starts autoClose is true, so this flips the present state; without a period
// it switches auto-play off.
void UnitManager::AdAutoPlay() { setAutoPlay(autoClose && !hero->autoPlay); }

void UnitManager::AutoADScreenOpen() {
  Object& offer = *UIManager::instance->autoADScreen;
  offer.setActive(!offer.activeSelf());
}

void UnitManager::AutoADStart() {
  startAutoPlayPeriod(autoButtoncoolTimeMax);
  AdAutoPlay();
}

// The period goes on after a restart, but the player has to switch auto-play on again.
void UnitManager::resumeAutoPlayPeriod() {
  setAutoPlay(false);
  // A saved value above 1200 is cut to 1200, and one of 0 or less starts no period.
  const int left = std::min(WriteJson::instance->GetInt(kPeriodKey), autoButtoncoolTimeMax);
  if (left > 0) startAutoPlayPeriod(left);
}

void UnitManager::startAutoPlayPeriod(int length) {
  autoClose = true;
  autoButtoncoolTime = length;
  WriteJson::instance->SetInt(kPeriodKey, length);
  // Two count-downs on the same counter would use up the period too fast.
  stop(countdown_);
  countdown_ = start(countDown({.left = &autoButtoncoolTime,
                                .key = kPeriodKey,
                                .label = autoSecText,
                                .onStep = [this] { yieldToAdPass(); },
                                .onEnd = [this] { endAutoPlayPeriod(); }}));
}

// The pass needs no period.
void UnitManager::yieldToAdPass() {
  if (ADManager::instance->adPass != 1) return;
  stop(countdown_);
  endAutoPlayPeriod();
  // Has to come after endAutoPlayPeriod, which switches auto-play off.
  setAutoPlay(true);
}

void UnitManager::endAutoPlayPeriod() {
  autoClose = false;
  setAutoPlay(false);
  autoSecText->setText("");
  WriteJson::instance->SetInt(kPeriodKey, 0);
}

}  // namespace vigil
