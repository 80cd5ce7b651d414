/*
 * Runs one use of the companion's skill from the button press to the next draw. DraSkillOn adds
 * her to the party, starts the routine for the drawn kind and starts the cool-down beside it. Both
 * routines finish through endUse, which takes her entry out again and draws the next kind. The
 * kind and the cool-down are saved, so onStart can pick them up.
 */
#include "game/combat/skills/dragon_skills.h"

#include "engine/graphics/rig.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/active_skill.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/saturating.h"
#include "game/core/save/countdown.h"
#include "game/core/save/write_json.h"
#include "game/core/time_text.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

const std::string kCoolDownKey = "DraSkillCoolTime";
const std::string kKindKey = "DraRanNum";
constexpr float kMeteorPause = 0.3f;
constexpr int kMeteorPower = 3;  // times the hero's attack
constexpr Color kBerserkTint{200, 112, 99, 125};
// Indexed by the kind, so the order must match the Kind enum.
constexpr std::array kAnnouncements{info::kDarkMeteorUsed, info::kHeroBerserk, info::kHeroInvulnerable};

Object& hero() { return *UnitManager::instance->playerObj; }

}  // namespace

void setCompanionInParty(bool joins) {
  UnitManager& party = *UnitManager::instance;
  if (!joins) return removeFighter(party.units, *party.draLadyObj);
  party.units.emplace_back(party.draLadyObj);
}

void DragonSkills::onCreate() {
  const Data table = assets().data("data/skills.json")["dragon"];
  // The minimum of 2 leaves at least one second for the effects, whose limit is one less.
  draSkillCoolTimeMax = table["coolDown"].asInt(2, 3599);
  // The cool-down must outlast every effect.
  const int longest = draSkillCoolTimeMax - 1;
  // Meteor steps last 0.3 seconds, so their limit is larger: a cool-down of 61 seconds allows
  // effects of 60 seconds, or about 200 steps.
  draSkillCountMax = {table["meteorSteps"].asInt(1, saturate(float(longest) / kMeteorPause)),
                      table["berserkSeconds"].asInt(1, longest), table["shieldSeconds"].asInt(1, longest)};
  draBerserkATT = table["berserkAttack"].asFloat();
  draBerserkHP = table["berserkHp"].asFloat();
}

void DragonSkills::onStart() {
  WriteJson& store = *WriteJson::instance;
  // Without a saved kind there is no cool-down to resume: one is drawn and the skill is ready at
  // once.
  if (!store.HasKey(kKindKey)) {
    RandomSkill();
    return showReady(true);
  }
  // The kind indexes the icons and announcements, so a saved number out of range has to be brought
  // back into it.
  draRanNum = std::clamp(store.GetInt(kKindKey), 0, kKindCount - 1);
  draSkillIcon->sprite = draSkillIconSpr[size_t(draRanNum)];
  coolDown(std::clamp(store.GetInt(kCoolDownKey), 0, draSkillCoolTimeMax));
}

void DragonSkills::RandomSkill() {
  // Also what removes the hero's buff or shield picture, as endUse comes here when the effect is
  // over.
  if (skillObj) skillObj->setActive(false);
  draRanNum = random().range(0, kKindCount);
  WriteJson::instance->SetInt(kKindKey, draRanNum);
  draSkillIcon->sprite = draSkillIconSpr[size_t(draRanNum)];
  draSkillIcon->setActive(true);
  draSkillSet->setActive(false);
}

void DragonSkills::DraSkillOn() {
  setCompanionInParty(true);
  tellInfo(kAnnouncements[size_t(draRanNum)]);
  // The kind is passed along because draRanNum already holds the next draw when the routine does
  // its last steps.
  start(draRanNum == kDarkMeteor ? meteorShower() : empowerHero(draRanNum));
  coolDown(draSkillCoolTimeMax);
}

// The last step drops none.
Routine DragonSkills::meteorShower() {
  // With 5 steps, four meteors fall 0.3 seconds apart and the fifth step ends the use after 1.5
  // seconds. With 1 step none falls.
  for (int left = draSkillCountMax[kDarkMeteor] - 1;; --left) {
    co_await seconds(kMeteorPause);
    if (left <= 0) break;
    // Position and attack are read anew for each meteor, so the shower follows a walking hero and
    // changes of gear.
    const Vec2 spot = hero().position() + Vec2{random().real(-4, 4), random().real(-6, 5)};
    const int power = satMul(kMeteorPower, MainManager::instance->attackWithGear());
    darkMeteor->GetPooledObject().get<ActiveSkill>()->launch(ActiveSkill::kDragonMeteor, power, spot);
  }
  endUse();
}

Routine DragonSkills::empowerHero(int kind) {
  invincible = kind == kShield;
  skillObj = &(invincible ? draShield : draBuff)->show(hero().position(), &hero());
  if (kind == kBerserk) {
    skillObj->get<Rig>()->color = kBerserkTint;
    setBerserk(true);
  }
  const auto duration = float(draSkillCountMax[size_t(kind)]);
  co_await seconds(duration);
  endUse();
  // Both effects are cleared whatever the kind was; after a shield, setBerserk just puts the
  // factors back to 1.
  invincible = false;
  setBerserk(false);
}

void DragonSkills::setBerserk(bool on) {
  // The factors are set before InitParams, since the hero's stats read them; the speed inputs
  // likewise come before SpeedCalculate.
  curdraBerserkATT = on ? draBerserkATT : 1;
  curdraBerserkHP = on ? draBerserkHP : 1;
  PlayerFSM& fighter = *UnitManager::instance->hero;
  fighter.playerParams->InitParams();
  fighter.draattackAniSpeed = fighter.dramoveAniSpeed = fighter.dramovePlusSpeed = on ? 2 : 1;
  fighter.SpeedCalculate();
  on ? fighter.BerserkOn() : fighter.BerserkOff();
}

void DragonSkills::endUse() {
  // Takes back the one entry that DraSkillOn added, so each use must come here exactly once.
  setCompanionInParty(false);
  RandomSkill();
}

// The full length is what stays saved, so a restart begins with a whole cool-down.
void DragonSkills::coolDown(int time) {
  draSkillCoolTime = time;
  showReady(false);
  draSkillCoolText->setText(minutesAndSeconds(time));
  start(countDown({.left = &draSkillCoolTime, .key = kCoolDownKey, .label = draSkillCoolText, .onEnd = [this] {
                     draSkillCoolTime = draSkillCoolTimeMax;
                     WriteJson::instance->SetInt(kCoolDownKey, draSkillCoolTime);
                     showReady(true);
                   }}));
}

// The button with its icon and the cool-down display take turns, so all three are switched
// together.
void DragonSkills::showReady(bool ready) {
  draSkillButton->setActive(ready);
  draSkillIcon->setActive(ready);
  draSkillSet->setActive(!ready);
}

}  // namespace vigil
