// Limits that the skill and aura tables must keep, however they are tuned. Every value grows with its level, so the
// last level is the one that could break them.
#include "arena_test.h"
#include "game/combat/skills/aura_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/growth/hero/main_manager.h"

namespace vigil {
namespace {

class SkillTuning : public ArenaTest {
 protected:
  // With every cool-down as short as it can get.
  void bootHurried(int otherSkill) {
    boot(holding(0, Skill::kCooldown, Skill::kMaxLevel) + holding(1, otherSkill, Skill::kMaxLevel));
  }
};

TEST_F(SkillTuning, NoCoolDownFallsToZero) {
  bootHurried(Skill::kMeteor);
  for (int id = 0; Skill::isActive(id) || Skill::isBuff(id); ++id) EXPECT_GT(row(id).ActiveSkillCoolCountMax, 0) << id;
}

// Its pause is its value in seconds, so a second pulse could come hours after the first.
TEST_F(SkillTuning, RandomHealIsOverBeforeItCanBeCastAgain) {
  bootHurried(Skill::kRandomHeal);
  const SkillCreate::ActiveSkillList& heal = row(Skill::kRandomHeal);
  EXPECT_LT(int64_t{heal.ActiveSkillCountMax - 1} * heal.ActiveSkillDamage, heal.ActiveSkillCoolCountMax);
}

TEST_F(SkillTuning, NoAuraTakesAwayEverything) {
  using enum AuraManager::Entry;
  boot();
  AuraManager& auras = *AuraManager::instance;
  for (auto& entry : auras.auraSkills) entry.AuraSkillLevel = AuraManager::kMaxLevel;
  auras.AuraSkillsSet();
  for (const auto entry : {kEnemyHp, kEnemyAttack, kEnemyMoveSpeed, kEnemyAttackSpeed, kAllyRecovery, kDamage}) {
    EXPECT_GT(auras.value(entry), 0) << entry;
    EXPECT_LT(auras.value(entry), 1) << entry;
    EXPECT_EQ(auras.auraSkills[entry].deBuff, entry != kAllyRecovery) << entry;
  }
}

// The companion stays in the party until both the effect and her own attack, here at its longest, have ended.
TEST_F(SkillTuning, TheDragonSkillIsOverBeforeItIsReadyAgain) {
  for (int kind = 0; kind < DragonSkills::kKindCount; ++kind) {
    SCOPED_TRACE(kind);
    boot(fmt::format("set DraRanNum {}\nset relationshipAmount 99\nset relationshipTime 60\nset meatAmount 1", kind));
    MainManager::instance->RelationshipUp();
    play("tap DraSkillONRe");
    ASSERT_EQ(UnitManager::instance->units.size(), 2u);
    play("until DraSkillONRe 3600");
    EXPECT_TRUE(UnitManager::instance->units.empty());
  }
}

}  // namespace
}  // namespace vigil
