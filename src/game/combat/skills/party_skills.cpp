// What skills do to the party: buffs, heals and passives.
#include "engine/graphics/rig.h"
#include "engine/widgets/button.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

constexpr Vec2 kMarkOffset{0, -0.015f};

// A copy, without those that are gone.
std::vector<Handle<Object>> liveParty() {
  std::vector<Handle<Object>> party;
  for (Object* unit : UnitManager::instance->units) {
    if (unit) party.emplace_back(unit);
  }
  return party;
}

// With the members who lie fallen, and are out of the party until they get up.
std::vector<Handle<Object>> wholeParty() {
  std::vector<Handle<Object>> party = liveParty();
  for (const UpgradeData* card : UpgradeManager::instance->UpgradeDatas) {
    Object* member = card->thisUnit;
    if (member && member->get<UnitFSM>()->playerDeadON) party.emplace_back(member);
  }
  return party;
}

int& buffInput(Object& unit, int id) {
  if (id == Skill::kAttackSpeedBuff) return unit.get<UnitFSM>()->attackSkillAniSpeed;
  PlayerParams& stats = *unit.get<PlayerParams>();
  return id == Skill::kAttackBuff ? stats.attackMinSkillPlusReceive : stats.maxHpSkillPlusReceive;
}

// A buff lifts the figures and heals no one, neither as it begins nor as it ends.
void setPartyBuff(int id, int value) {
  for (Object* unit : liveParty()) {
    buffInput(*unit, id) = value;
    unit->get<PlayerParams>()->InitFigures();
  }
}

void updateCards(int id, bool on) {
  for (UpgradeData* card : UpgradeManager::instance->UpgradeDatas) card->PlusHPATTUpdate(id, on);
}

}  // namespace

Color SkillCreate::BuffColor(int id) {
  switch (id) {
    case Skill::kAttackBuff: return {212, 69, 69};
    case Skill::kAttackSpeedBuff: return {131, 188, 255};
    case Skill::kHpBuff: return {248, 239, 127};
    default: return kClear;
  }
}

void SkillCreate::BuffSkillCreate(int id) {
  if (!payAndCoolDown(id)) return;
  if (id == Skill::kHealAll) return BuffSkillAni(id);
  start(id == Skill::kRandomHeal ? ActiveSkillTime(id, float(row(id).ActiveSkillDamage)) : UnitSearch(id));
}

Routine SkillCreate::UnitSearch(int id) {
  ActiveSkillList& skill = row(id);
  const std::vector<Handle<Object>> buffed = liveParty();
  skill.active = true;
  for (Object* unit : buffed) markBuffed(*unit, id);
  setPartyBuff(id, skill.ActiveSkillDamage);
  updateCards(id, true);

  const auto duration = float(skill.ActiveSkillCountMax);
  co_await seconds(duration);
  skill.active = false;
  skill.ActiveSkillButton->interactable = !skill.coolTimeActive;
  // One who lies fallen is out of the party just now, and would keep the bonus for good.
  for (Object* unit : buffed) {
    if (unit) buffInput(*unit, id) = 0;
  }
  setPartyBuff(id, 0);
  updateCards(id, false);
}

// The three buffs' marks differ in size, so that all can be seen at once.
void SkillCreate::markBuffed(Object& unit, int id) {
  Object& mark = BuffEffect->show(unit.position() + kMarkOffset, &unit);
  mark.setScale(1 + 0.25f * float(id - Skill::kAttackBuff));
  mark.get<Rig>()->color = BuffColor(id);
  mark.get<Destroyself>()->BuffSkillSetAcitve(row(id).ActiveSkillCountMax);
  unit.get<UnitFSM>()->buffEff = &mark;
}

void SkillCreate::BuffSkillAni(int id) {
  std::vector<Handle<Object>> patients = liveParty();
  if (id == Skill::kRandomHeal && !patients.empty())
    patients = {patients[size_t(random().range(0, int(patients.size())))]};
  for (Object* unit : patients) heal(*unit, row(id).ActiveSkillDamage);
}

void SkillCreate::AllUnitHeal(float healCount) {
  for (Object* unit : liveParty()) {
    const auto maxHp = float(unit->get<PlayerParams>()->maxHp);
    heal(*unit, saturate(healCount * healCount * 50 + maxHp * healCount * 0.1f));
  }
}

void SkillCreate::heal(Object& unit, int amount) {
  unit.get<PlayerParams>()->HPUp(amount);
  healEffect->show(unit.position() + kMarkOffset, &unit);
  NumberManager::instance->showOver(unit, NumberKind::Heal, amount, unit.position() + Vec2{0, 1});
}

void SkillCreate::PassiveSkillOff(int id) { setPassive(id, false); }

void SkillCreate::setPassive(int id, bool on) {
  const int value = on ? row(id).ActiveSkillDamage : 0;
  switch (id) {
    case Skill::kMoveSpeed: return PassiveSkillActive(id, curmoveSpeed, value);
    case Skill::kRecovery: return PassiveSkillActive(id, curhpRe, value);
    case Skill::kAttack: return PassiveSkillActive(id, curattPlus, value);
    case Skill::kHp: return PassiveSkillActive(id, curhpPlus, value);
    case Skill::kCooldown: return shortenCoolDowns(value);
    case Skill::kBossDamage: curBossDem = value; break;
    case Skill::kMonsterDamage: curMonDem = value; break;
    case Skill::kEnhancementStones: curEnchan = value; break;
    default: break;
  }
}

void SkillCreate::PassiveSkillActive(int id, int& current, int value) {
  after(0.5f, [this, id, &current, value] {
    current = value;
    applyPassivesToParty();
    if (id == Skill::kAttack || id == Skill::kHp) updateCards(id, value != 0);
  });
}

void SkillCreate::PassiveSkillActiveUpdate() {
  applyPassivesToParty();
  for (const int id : {Skill::kAttack, Skill::kHp}) {
    if (CheckIfItemIsInInventory(id)) updateCards(id, true);
  }
}

void SkillCreate::applyPassivesToParty() {
  for (Object* unit : wholeParty()) {
    UnitFSM& fighter = *unit->get<UnitFSM>();
    fighter.moveSkillAniSpeed = fighter.moveSkillPlusSpeed = curmoveSpeed;
    fighter.SpeedCalculate();
    PlayerParams& stats = *unit->get<PlayerParams>();
    stats.passiveHPReSkillReceive = curhpRe;
    stats.passiveattackMinSkillPlusReceive = curattPlus;
    stats.passivemaxHpSkillPlusReceive = curhpPlus;
    // Also when another member joins: that heals no one already here, and the newcomer is made whole by its card.
    stats.InitFigures();
  }
}

// `time` takes the place of whatever was taken off before. Cool-downs that run are shortened too, but never lengthened.
void SkillCreate::shortenCoolDowns(int time) {
  for (ActiveSkillList& skill : activeSkills) {
    if (skill.ActiveSkillCoolCountMax == 0) continue;
    skill.ActiveSkillCoolCountMax += shortenedBy_ - time;
    skill.ActiveSkillCoolCount = std::max(skill.ActiveSkillCoolCount - time, 0);
  }
  shortenedBy_ = time;
}

}  // namespace vigil
