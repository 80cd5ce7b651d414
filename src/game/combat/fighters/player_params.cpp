/*
 * Derives a fighter's stats from its kind flags and inputs. InitParams() picks one init function
 * by the first kind flag that is set, which writes maximum, attack and regeneration; the shared
 * tail then resets the bar and puts a running aura back on top. InitFigures() wraps it to keep the
 * hit points left. The numbers come from the hero's sheet, gear, skills, the current battleground
 * and the received inputs, so a change in any of these shows only after a new derivation.
 */
#include "game/combat/fighters/player_params.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/stat_formulas.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/skills/active_skill.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/saturating.h"
#include "game/core/start_order.h"
#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

constexpr int kCrystalHp = 10000;
constexpr int kCrystalHpPerLevel = 150;
constexpr int kGuardianRegeneration = 2;
constexpr int kBubbleSkill = 1;

int scaled(float factor, int stat) { return saturate(factor * static_cast<float>(stat)); }

Battleground currentBattleground() {
  const StageManager& stages = *StageManager::instance;
  const BossLevelManager& bossLevel = *BossLevelManager::instance;
  Battleground ground{.fairyTown = stages.curStageId == kFairyTownMap,
                      .grade = stages.stageGrade,
                      .stage = stages.curStageId,
                      .night = DefenceManager::instance->dfLevel};
  // A boss level with a grade set wins over a defence night, and its grade and stage replace those
  // of the ordinary map.
  if (bossLevel.stageGrade != 0) {
    ground.mode = Battleground::Mode::BossLevel;
    ground.grade = bossLevel.stageGrade;
    ground.stage = bossLevel.curStageId;
  } else if (DefenceManager::instance->dfOnOff) {
    ground.mode = Battleground::Mode::Defence;
  }
  return ground;
}

// The first flag that is set wins, so a monster with two ranks gets the stats and name of the one
// tested first.
std::pair<Boss, const char*> rankAndName(const PlayerParams& monster) {
  if (monster.M_Boss) return {Boss::Field, "M_Boss"};
  if (monster.df_Boss) return {Boss::Defence, "Df_Boss"};
  if (monster.Stage_Boss) return {Boss::Stage, "Stage_Boss"};
  if (monster.Level_Boss) return {Boss::Level, "Level_Boss"};
  return {Boss::None, "Monster"};
}

}  // namespace

int PlayerParams::startOrder() const { return start_order::kFighters; }

void PlayerParams::onStart() {
  if (player) {
    // Must come before InitParams() below, which uses the flag up, so that he enters with full hit
    // points.
    HPFull = true;
    StartParams();
  }
  // A spawned fighter has its stats already, and may have been hit since.
  if (player || unitname.empty()) InitParams();
}

void PlayerParams::forgetFormerLife() {
  // Assigning through the base class resets the inputs and leaves the rest of the object alone.
  // The flags crystal, ev_Unit01, dragonLady and player are kept.
  static_cast<StatInputs&>(*this) = {};
  enemy = disposable = M_Boss = df_Boss = Stage_Boss = Level_Boss = false;
  auraOnOff = false;
  thisUpgrade = nullptr;
  grade = 0;
  // A name that isn't empty keeps onStart() from deriving the stats a second time. initSoulUnit()
  // sets none, so there this one stays.
  unitname = "Unit";
}

void PlayerParams::InitParams() {
  // Only initGuardian() sets it again, so a fighter that changed kind does not go on being treated
  // as a Guardian.
  unit = false;
  if (crystal) {
    initCrystal();
  } else if (ev_Unit01) {
    initSpawnerTarget();
  } else if (dragonLady) {
    initCompanion();
  } else if (enemy) {
    initMonster();
  } else if (player) {
    initHero();
  } else if (disposable) {
    initSoulUnit();
  } else {
    initGuardian();
  }
  HPInspector = maxHp;
  ATTInspector = attackMax;
  InitHpBarSize();
  refreshBar();
  isDead = false;
  // The figures above were written without the aura, so its effect has to be applied once more.
  if (auraOnOff) AuraValueOn();
}

void PlayerParams::InitFigures() {
  // InitParams() refills hit points and clears isDead, so both are saved first. With 800 left and
  // no aura, a new maximum of 1200 leaves 800, and one of 500 leaves 500.
  const int left = curHp;
  const bool fallen = isDead;
  InitParams();
  curHp = std::min(left, maxHp);
  isDead = fallen;
  refreshBar();
}

void PlayerParams::setFullStats(int hp, int lowAttack, int highAttack) {
  maxHp = curHp = maxHpUnaura = curHpUnaura = hp;
  attackMin = attackMinUnaura = lowAttack;
  attackMax = attackMaxUnaura = highAttack;
}

void PlayerParams::initCrystal() {
  unitname = "Crystal";
  // At crystal level 20 this is 10000 + 150 * 20 = 13000 hit points; a crystal has no attack.
  setFullStats(satAdd(kCrystalHp, satMul(kCrystalHpPerLevel, MainManager::instance->crystalLevel)), 0, 0);
}

void PlayerParams::initSpawnerTarget() {
  unitname = "ev_Unit01";
  setFullStats(spawnerTargetHp(DefenceManager::instance->dfLevel), 0, 0);
}

// She has the share dragonLadyAB of the hero's figures, gear included: at 0.5, his 2000 hit points
// give her 1000. Derive her again whenever his sheet or gear changes. The two labels are updated
// along with her.
void PlayerParams::initCompanion() {
  const MainManager& sheet = *MainManager::instance;
  unitname = "DragonLady";
  HPRe = scaled(sheet.dragonLadyAB, sheet.curHPReReceive);
  const int attack = scaled(sheet.dragonLadyAB, sheet.attackWithGear());
  setFullStats(scaled(sheet.dragonLadyAB, sheet.hpWithGear()), attack, attack);
  sheet.DragonRelatUp.necHp->setNumber(maxHp);
  sheet.DragonRelatUp.necAtt->setNumber(attackMax);
}

void PlayerParams::initMonster() {
  const auto [rank, name] = rankAndName(*this);
  const FighterStats stats = monsterStats(currentBattleground(), rank);
  unitname = name;
  setFullStats(stats.maxHp, stats.attackMin, stats.attackMax);
  // An ordinary monster goes back to normal size, whatever its pooled copy had before; a boss
  // keeps the scale it has.
  if (rank == Boss::None) object().setScale(1);
  HpTurnoff->setActive(true);
  hpBar->color = tint::hostileBar;
}

void PlayerParams::initHero() {
  const MainManager& sheet = *MainManager::instance;
  const ItemManager& gear = *ItemManager::instance;
  const DragonSkills& dragon = *DragonSkills::instance;
  unitname = "Player";
  HPRe = HPReReceive;
  // Berserk multiplies the sheet's value but not the gear: factor 2, 1000 from the sheet and 300
  // from gear make 2300.
  maxHp = satAdd(scaled(dragon.curdraBerserkHP, sheet.curPlayerHP), gear.gearHp());
  // Otherwise his health follows a maximum that falls, as at a rebirth or when a berserk ends.
  curHp = std::exchange(HPFull, false) || curHp == 0 ? maxHp : std::min(curHp, maxHp);
  attackMin = attackMax = satAdd(scaled(dragon.curdraBerserkATT, sheet.curPlayerATT), gear.gearAttack());
}

void PlayerParams::initSoulUnit() {
  const FighterStats stats = soulUnitStats(currentBattleground());
  setFullStats(stats.maxHp, stats.attackMin, stats.attackMax);
  // One percent of the maximum, but at least 1, as the integer division gives 0 below 100 hit
  // points.
  HPRe = std::max(maxHp / 100, 1);
  object().setScale(1);
  hpBar->color = tint::alliedBar;
}

void PlayerParams::initGuardian() {
  unitname = "Unit";
  unit = true;
  HPRe = satAdd(HPReReceive, passiveHPReSkillReceive, kGuardianRegeneration);
  const int hp =
      satAdd(maxHpReceive, maxHpPlusReceive, maxHpSkillPlusReceive, passivemaxHpSkillPlusReceive, jewelmaxHpReceive);
  // The bubble unit strikes with its skill's damage and ignores the attack inputs; its hit points
  // are summed like those of other Guardians.
  const int attack = unitNum == kBubbleUnit ? SkillCreate::instance->activeSkills[kBubbleSkill].ActiveSkillDamage
                                            : satAdd(attackMinReceive, attackMinPlusReceive, attackMinSkillPlusReceive,
                                                     passiveattackMinSkillPlusReceive, jewelAttackMinReceive);
  setFullStats(hp, attack, attack);
  hpBar->color = tint::alliedBar;
  applyGemRange();
  // Stopping the earlier wait leaves one pending range update, however often the stats are
  // derived.
  stop(rangeRoutine_);
  rangeRoutine_ = start(InitRange());
}

void PlayerParams::applyGemRange() {
  if (!thisUpgrade) return;
  UnitFSM& fighter = *object().get<UnitFSM>();
  // Starts from attackDistanceOrg, so repeated calls do not add up. A jewelAttRange of 3 turns a
  // reach of 2 into 2.6.
  fighter.attackDistance = (1 + 0.1f * static_cast<float>(thisUpgrade->jewelAttRange)) * fighter.attackDistanceOrg;
}

// The card may sum its gems only after it has handed over the other stats.
Routine PlayerParams::InitRange() {
  co_await seconds(2);
  applyGemRange();
}

// Adds to the figures as they stand, so a second call without InitParams() in between would count
// the levels twice. At plus level 3, with 5000 hit points and an attack of 200, two steps give
// 7000 and an attack of 1200 to 2200.
void PlayerParams::PlusLevelUpdate() {
  const int steps = satSub(CollectionManager::instance->plusLevelOf(unitNum), 1);
  maxHp = satAdd(maxHp, satMul(steps, 1000));
  // Computed from attackMin before the next line raises it; swapping the two would count the steps
  // twice.
  attackMax = satAdd(attackMin, satMul(steps, 1000));
  attackMin = satAdd(attackMin, satMul(steps, 500));
  HPInspector = maxHp;
  ATTInspector = attackMax;
}

void PlayerParams::PassEnemy(Object* Enemy) {
  if (UnitFSM* fighter = object().get<UnitFSM>()) fighter->aimAt(Enemy);
}

}  // namespace vigil
