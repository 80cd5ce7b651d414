// The stats of anything that can be hit: the hero, Guardians, the companion, monsters, crystals and nests. Whoever
// changes a kind flag or an input derives everything else again: with InitParams() where the fighter is to be whole,
// with InitFigures() where it keeps what it has. Every hit in the game is the victim's SetEnemyAttack() called with the
// attacker's GetRandomAttack().
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/combat/fighters/health.h"

namespace vigil {

class Image;
class UpgradeData;

// What the summoner, the member card, gems and skills contribute to an ally's stats.
struct StatInputs {
  int attackMinReceive = 0, maxHpReceive = 0, HPReReceive = 0;
  int attackMinPlusReceive = 0, maxHpPlusReceive = 0;
  int attackMinSkillPlusReceive = 0, maxHpSkillPlusReceive = 0;
  int passiveattackMinSkillPlusReceive = 0, passivemaxHpSkillPlusReceive = 0, passiveHPReSkillReceive = 0;
  int jewelAttackMinReceive = 0, jewelmaxHpReceive = 0;
};

class PlayerParams : public Component, public StatInputs {
 public:
  static constexpr int kBubbleUnit = 101;

  int unitNum = 0;
  // The kinds, in the order InitParams() tests them. With none set it is a Guardian, and `unit` says so.
  bool crystal = false, ev_Unit01 = false, dragonLady = false, enemy = false, player = false, disposable = false;
  bool unit = false;
  bool M_Boss = false, df_Boss = false, Stage_Boss = false, Level_Boss = false;
  // A red crystal, which pays gold for each hit.
  bool e_crystal = false;
  std::string unitname;

  int maxHp = 0, curHp = 0, attackMin = 0, attackMax = 0, HPRe = 0;
  int HPInspector = 0, ATTInspector = 0;
  bool isDead = false;
  // The hero's next InitParams() refills his hit points.
  bool HPFull = false;
  // Raised by every hit that leaves no hit points, so the listener must ignore repeats.
  std::function<void()> deadEvent;

  // A Guardian's tier and member card.
  int grade = 0;
  Handle<UpgradeData> thisUpgrade;

  bool auraOnOff = false;
  int curHpUnaura = 0, maxHpUnaura = 0, attackMinUnaura = 0, attackMaxUnaura = 0;

  // The root of the bars, above the fighter's head. Only the hero has a mana bar.
  Object* HpTurnoff = nullptr;
  Image* hpBar = nullptr;
  Image* mpBar = nullptr;

  void InitParams();
  // As InitParams(), but the hit points stay as they are, within the new maximum: for a change of the figures alone.
  void InitFigures();
  void rederive(Health health) { health == Health::Refill ? InitParams() : InitFigures(); }
  void ItemOptionAdd() { InitParams(); }
  void PlusLevelUpdate();
  // Starts regeneration or, for a monster, the aura's drain. Both end when the object is hidden.
  void StartParams();
  // Drops the kind flags, the inputs and the card of a pooled fighter's last use.
  void forgetFormerLife();

  // May heal the attacker by life drain.
  int GetRandomAttack();
  // Draws against the card's crit gems.
  bool rollCritical();
  // Returns the damage taken.
  int SetEnemyAttack(int enemyAttackPower);
  void UpdateAfterReceiveAttack();
  void PassEnemy(Object* Enemy);

  void HPUp(int AddHp);
  void HPFullRecovery();
  void SetPlayerFullRecovery();

  void MPUp(float curMp, float maxMp);
  void InitHpBarSize();
  // Sets the bar's width to curHp / maxHp.
  void showHpShare();

  void AuraValueOn();
  void AuraValueOff();

  // How often it has left the field; it tells a pooled copy's lives apart.
  unsigned life() const { return life_; }

  void onStart() override;
  int startOrder() const override;
  void onDisable() override { ++life_; }

 private:
  void initCrystal();
  void initSpawnerTarget();
  void initCompanion();
  void initMonster();
  void initHero();
  void initSoulUnit();
  void initGuardian();
  void setFullStats(int hp, int lowAttack, int highAttack);
  void applyGemRange();
  Routine InitRange();

  int drainedHp();
  int damageToMonster(int damage);
  int damageToHero(int damage);
  int damageToGuardian(int damage);

  Routine SetPlayerRecovery();
  Routine SetEnemyUnRecovery();
  void hideFullBar();
  void refreshBar();

  RoutineId rangeRoutine_, recoveryRoutine_;
  unsigned life_ = 0;
};

}  // namespace vigil
