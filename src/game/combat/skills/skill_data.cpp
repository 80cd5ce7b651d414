/*
 * Fills and empties the card of one slot and keeps its lock. The lock is saved under the slot's
 * number, not the skill's, so show reads it back after writing the skill to the widgets, and
 * LockSkill saves each change at once.
 */
#include "game/combat/skills/skill_data.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/save/write_json.h"

namespace vigil {

void SkillData::show(const Skill& skill, int value) {
  // This relies on the percentage skills being the last ids of the enum.
  const bool isChance = skill.ID >= Skill::kEnhancementStones;
  const bool showsMana = !isChance && (skill.ID < Skill::kRecovery || skill.ID > Skill::kHp);
  card->setActive(true);
  titleText->setText(skill.Title);
  skillDescription->setText(skill.Description);
  skillSubDescript->setText(fmt::format("{} {}{}", skill.SubDescript, value, isChance ? "%" : ""));
  levelText->setNumber(skill.Level);
  mpText->setNumber(skill.Level * Skill::kManaPerLevel);
  mp->setActive(showsMana);
  SkillIcon->sprite = skill.Icon;
  rarityFrame->color = SkillManager::RarityColor(skill);
  lockthis = WriteJson::instance->GetInt(saveKey("Skill_Lock", slot)) == 1;
  showLock();
}

void SkillData::clear() {
  card->setActive(false);
  // SkillManager compares the number of set flags with the number of held skills, so an empty slot
  // must not count as locked. The saved lock is left alone and is read again by the next show.
  lockthis = false;
}

void SkillData::LockSkill() {
  lockthis = !lockthis;
  WriteJson::instance->SetInt(saveKey("Skill_Lock", slot), lockthis);
  showLock();
}

void SkillData::showLock() {
  LockOn->setActive(lockthis);
  LockOff->setActive(!lockthis);
}

}  // namespace vigil
