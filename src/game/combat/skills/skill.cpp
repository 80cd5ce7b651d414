/*
 * Builds the catalogue in ascending id order from 0, so a skill's id is also its index in the
 * database and a lookup needs only a bounds check; kNone and ids past the end give null.
 */
#include "game/combat/skills/skill.h"

#include "game/texts/text_table.h"
#include "platform/assets.h"

namespace vigil {

void SkillDatabase::ConstructItemDatabase(const TextTable& texts, const Assets& assets) {
  for (int id = 0; id < Skill::kCount; ++id) {
    database.push_back({.ID = id,
                        .Title = texts.skillName[id],
                        .Icon = &assets.sprite("icons/skill_" + std::to_string(id)),
                        .Description = texts.skillDescription[id],
                        .SubDescript = texts.skillSubDescript[id]});
  }
}

const Skill* SkillDatabase::FetchSkillByID(int id) const {
  return id >= 0 && id < std::ssize(database) ? &database[size_t(id)] : nullptr;
}

}  // namespace vigil
