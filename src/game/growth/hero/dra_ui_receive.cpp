/*
 * Shows lines in a speech bubble and runs the companion's timed attack. Plain and info lines share
 * the one bubble, and infoing settles who owns it: while it is set, DialogText starts nothing and
 * an ending plain line leaves the bubble open. A call into battle passes several checks, then a
 * single setter switches the unit, the party and the weapon together, and a timer calls the same
 * setter to switch them back.
 */
#include "game/growth/hero/dra_ui_receive.h"

#include "engine/graphics/rig.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/intimacy.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr float kFollowingDistance = 3;
constexpr float kFightingDistance = 8;
constexpr float kLineTime = 2;
constexpr int kOpeningLine = 0;
constexpr int kClosingLine = 1;

}  // namespace

void DraUIReceive::onStart() {
  if (dragon) object().get<UnitFSM>()->dragonLadyATTOff = true;
}

// Being hidden has ended the routine that would have taken the bubble down.
void DraUIReceive::onEnable() {
  infoing = false;
  if (draCanvas) draCanvas->setActive(false);
}

void DraUIReceive::DialogText(const std::string& text) {
  if (!infoing) start(say(text, 3));
}

void DraUIReceive::InfoDialogText(const std::string& text) {
  if (!text.empty()) start(inform(text));
}

void DraUIReceive::show(const std::string& text) {
  draCanvas->setActive(true);
  draDialogue->setText(text);
}

// The text is taken by value because the routine is still running after the caller's string may be
// gone.
Routine DraUIReceive::say(std::string text, float time) {
  show(text);
  co_await seconds(time);
  // An info line may have taken the bubble over during the wait, and then closing it is left to
  // inform.
  if (!infoing) draCanvas->setActive(false);
}

Routine DraUIReceive::inform(std::string text) {
  infoing = true;
  show(text);
  co_await seconds(5);
  draCanvas->setActive(false);
  // Plain lines stay barred for one more second after the bubble closes, six seconds in all.
  co_await seconds(1);
  infoing = false;
}

void DraUIReceive::DraSkillONRe() {
  MainManager& hero = *MainManager::instance;
  if (hero.relationshipAmount < kIntimacyToFight) return tellInfo(info::kNotEnoughIntimacy);
  if (!activeInHierarchy()) return tellInfo(info::kUnavailableDuringPlacement);
  // A second call during an attack is dropped, so the skill isn't triggered twice and no earlier
  // timer cuts a newer attack short.
  if (fighting_) return;

  DragonSkills::instance->DraSkillOn();
  setFighting(true);
  // On the manager, so that the attack ends even if she is hidden meanwhile.
  hero.after(float(draATTTime), [this] { setFighting(false); });
  // An info bubble silences both of her lines, but the attack itself is already under way.
  if (infoing) return;
  sayOwnLine(kOpeningLine);
  // This timer is her own, so hiding her drops the closing line, though not the end of the attack.
  after(float(draATTTime), [this] { sayOwnLine(kClosingLine); });
}

// Her lines are said in the player's language alone: where it has none, she keeps silent.
void DraUIReceive::sayOwnLine(int line) {
  const std::string& text = texts().dragonScirptText.saidLine(line);
  if (!text.empty()) start(say(text, kLineTime));
}

void DraUIReceive::setFighting(bool fighting) {
  fighting_ = fighting;
  UnitFSM& unit = *object().get<UnitFSM>();
  unit.dragonLadyATTOff = !fighting;
  unit.partyDistance = fighting ? kFightingDistance : kFollowingDistance;
  TutorialManager::instance->dragonAtt = fighting;
  setCompanionInParty(fighting);
  showWeapon();
}

void DraUIReceive::showWeapon() {
  for (const char* part : {"weapon", "glow"}) object().get<UnitFSM>()->rig->part(part)->visible = fighting_;
}

}  // namespace vigil
