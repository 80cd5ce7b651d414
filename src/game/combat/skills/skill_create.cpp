// Cool-downs, the active skills and auto-cast.
#include "game/combat/skills/skill_create.h"

#include "engine/widgets/button.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/active_skill.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/countdown.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/info_line.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// Seconds between two shots, by skill id.
constexpr std::array kShotPause{0.f, 0.2f, 0.3f, 0.5f, 0.3f};
// Seconds between two passes of auto-cast.
constexpr float kAutoCastPause = 5;

bool atHome() { return StageManager::instance->curStageId == kHomeMap; }

}  // namespace

void SkillCreate::onCreate() {
  const Data table = assets().data("data/skills.json")["skills"];
  // The most that the cool-down skill can take off at its top level, before any balance factor. It
  // sets the lower bound for each cool-down read below: with 2 seconds per level it is 2 x 100 =
  // 200, so the bound is 201 and at least one second would remain.
  const int mostShortening = table.at(Skill::kCooldown)["perLevel"].asInt(0, 100) * Skill::kMaxLevel;
  for (int id = 0; id < Skill::kCount; ++id) {
    const Data entry = table.at(size_t(id));
    row(id).ActiveSkillBaseDamage = entry["perLevel"].asInt(1, 1'000'000);
    row(id).ActiveSkillCountMax = entry.intOr("count", 1);
    if (Skill::isActive(id) || Skill::isBuff(id))
      row(id).ActiveSkillCoolCountMax = entry["coolDown"].asInt(mostShortening + 1, 3599);
  }
}

bool SkillCreate::CheckIfItemIsInInventory(int id) const {
  return SkillManager::instance->CheckIfItemIsInInventory(id);
}

void SkillCreate::ActiveSkillReady(int id) {
  // The cool-down starts as soon as the skill enters a slot, so a skill that has just been drawn
  // cannot be cast at once.
  startCoolDown(id);
  setPassive(id, true);
}

void SkillCreate::startCoolDown(int id) {
  // This refers into a fixed array of the manager, so the end callback below can keep the
  // reference for the whole countdown.
  ActiveSkillList& skill = row(id);
  skill.ActiveSkillButton->interactable = false;
  skill.activeAutoSkill = false;
  // The button and the auto-cast flag are switched off even when a countdown already runs, as when
  // a skill returns to a slot early. That countdown then goes on with the seconds it has left; a
  // second one would count down the same field.
  if (std::exchange(skill.coolTimeActive, true)) return;
  skill.ActiveSkillCoolCount = skill.ActiveSkillCoolCountMax;
  start(countDown({.left = &skill.ActiveSkillCoolCount,
                   .key = saveKey("curseconds01_", id),
                   .label = skill.ActiveSkillText,
                   .onEnd = [&skill] {
                     skill.coolTimeActive = false;
                     // While the skill's buff still runs, the end of the cool-down does not make
                     // it ready.
                     if (!skill.active) skill.ActiveSkillButton->interactable = skill.activeAutoSkill = true;
                   }}));
}

// Does not look at the cool-down itself: the disabled button and the cleared activeAutoSkill are
// what hold a cast back until the count ends. A refusal returns before mana or cool-down is
// touched.
bool SkillCreate::payAndCoolDown(int id) {
  SoundManager::instance->UIButtonSound();
  float& mana = SummonManager::instance->curMp;
  // The same product that the skill card shows as the mana price, so the two must change together.
  const auto cost = float(row(id).ActiveSkillLevel * Skill::kManaPerLevel);
  // Mana has to exceed the cost: at level 5 the cost is 50, so 50 is refused and 51 leaves 1.
  if (row(id).active || mana <= cost) {
    tellInfo(info::kNotEnoughMp);
    return false;
  }
  mana -= cost;
  startCoolDown(id);
  return true;
}

void SkillCreate::ActiveSkillCreate(int id) {
  if (!payAndCoolDown(id)) return;
  if (id == Skill::kSpectralKnight) {
    row(id).ActiveSkillObjects->show(UnitManager::instance->hero->position());
    SummonManager::instance->SummmonSkill(row(id).ActiveSkillLevel, row(id).ActiveSkillDamage);
  } else {
    // The table of pauses has entries for the five active ids only, and at() throws for an id
    // beyond them.
    start(ActiveSkillTime(id, kShotPause.at(size_t(id))));
  }
}

// Each run counts its own shots, so a slow one never holds up the next cast.
Routine SkillCreate::ActiveSkillTime(int id, float pause) {
  // A count of 2 gives three shots; other counts are taken as they stand.
  const int shots = row(id).ActiveSkillCountMax == 2 ? 3 : row(id).ActiveSkillCountMax;
  // The count is tested after the shot and before the pause, so even a count of 0 fires once and
  // nothing is waited for after the last shot. Three shots with a pause of 0.3 go off at 0, 0.3
  // and 0.6 seconds.
  for (int fired = 1;; ++fired) {
    if (id == Skill::kRandomHeal) {
      BuffSkillAni(id);
    } else {
      ActiveSkillAni(id);
    }
    if (fired >= shots) break;
    co_await seconds(pause);
  }
}

void SkillCreate::ActiveSkillAni(int id) {
  const PlayerFSM& hero = *UnitManager::instance->hero;
  Object& shot = row(id).ActiveSkillObjects->GetPooledObject();
  Vec2 spot = hero.position() + Vec2{random().real(-2.5f, 2.5f), random().real(-5, 3)};
  if (id == Skill::kLightning) {
    const Object* target = hero.Enemy;
    // Lightning drops the random spot for the hero's enemy; with no enemy it stays where the
    // pooled object already is.
    spot = target ? target->position() : shot.position();
  }
  // Bubble Blast alone is not launched: its object is placed, activated and then set up through
  // its fighter components.
  if (id != Skill::kBubbleBlast) return shot.get<ActiveSkill>()->launch(id, row(id).ActiveSkillDamage, spot);

  shot.setPosition(spot);
  shot.setActive(true);
  shot.get<PlayerParams>()->InitParams();
  shot.get<UnitFSM>()->Reseting();
}

void SkillCreate::AutoSkillOnOff() {
  if (atHome()) return;
  // The routine waits before its first pass, so what is ready now is cast here. A call while it
  // runs starts no second routine and does not stop the first.
  castReadySkills();
  if (!autoCasting()) autoCast_ = start(autoCast());
}

// It looks at the map on every second pass, and ends at home.
Routine SkillCreate::autoCast() {
  for (;;) {
    co_await seconds(kAutoCastPause);
    castReadySkills();
    co_await seconds(kAutoCastPause);
    if (atHome()) break;
    castReadySkills();
  }
}

void SkillCreate::castReadySkills() {
  // The active ids begin at 0, which lets isActive serve as the end of the loop. Each cast pays
  // its own mana, so lower ids go first when mana is short.
  for (int id = 0; Skill::isActive(id); ++id) {
    // The end of a countdown sets the flag without looking at the slots, so a skill that has left
    // its slot must be ruled out here.
    if (row(id).activeAutoSkill && CheckIfItemIsInInventory(id)) ActiveSkillCreate(id);
  }
}

}  // namespace vigil
