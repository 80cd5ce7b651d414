// A skill of the catalogue, or what a slot holds.
#pragma once

#include <string>
#include <vector>

namespace vigil {

class Assets;
class TextTable;
struct Sprite;

struct Skill {
  // The order carries meaning: the range tests below compare against the ends of each group, and
  // the number also indexes the texts, the icons and the skill table. Slots are saved by this
  // number, so a skill inserted in the middle would change what existing saves hold.
  enum Id {
    kNone = -1,
    // Active
    kSpectralKnight,
    kBubbleBlast,
    kBlizzard,
    kLightning,
    kMeteor,
    // Buffs
    kAttackBuff,
    kAttackSpeedBuff,
    kHpBuff,
    kRandomHeal,
    kHealAll,
    // Passive
    kMoveSpeed,
    kRecovery,
    kCooldown,
    kAttack,
    kHp,
    kBossDamage,
    kMonsterDamage,
    kPvpDamage,
    kEnhancementStones,
    kSummonerTickets,
    kCount
  };
  static constexpr int kMaxLevel = 100;
  static constexpr int kManaPerLevel = 10;

  // An empty slot is a default Skill, recognised by this kNone.
  int ID = kNone;
  std::string Title;
  int Level = 1;
  const Sprite* Icon = nullptr;
  std::string Description;
  std::string SubDescript;

  static constexpr bool isActive(int id) { return id >= kSpectralKnight && id <= kMeteor; }
  static constexpr bool isBuff(int id) { return id >= kAttackBuff && id <= kHealAll; }
  // The two excluded ids keep their catalogue entries, but no draw yields them.
  static constexpr bool isDrawable(int id) {
    return id >= 0 && id < kCount && id != kPvpDamage && id != kSummonerTickets;
  }
};

class SkillDatabase {
 public:
  void ConstructItemDatabase(const TextTable& texts, const Assets& assets);
  // None for an unknown id.
  const Skill* FetchSkillByID(int id) const;

  std::vector<Skill> database;
};

}  // namespace vigil
