// The behaviour of every fighter but the hero: Guardians, soul and skill units, the companion, monsters and bosses.
// Allies follow the hero and fight the nearest monster; monsters hunt the party, the hero and the crystal. Fighters are
// pooled: spawnFighter() in spawning.h puts one on the field.
#pragma once

#include "game/combat/fighters/fighter_fsm.h"

namespace vigil {

class ActiveSkill;
class Image;
class SpriteRenderer;

class UnitFSM : public FighterFSM {
 public:
  // The local scale of the aura's ring under a fighter.
  static constexpr Vec2 auraPos{1.65f, 0.9f};

  // Set by the template.
  bool rangeUnit = false, archerUnit = false, dragonLady = false, changeSkin = false;
  // A bubble of the skill: nobody's target, and its hits show no effect.
  bool bubbleEffect = false;
  // Flies faster than others walk, and keeps closer to the hero.
  bool winged = false;
  int bulletNum = 0;
  // A dragon's breath, which hurts every monster that it touches.
  ActiveSkill* breath = nullptr;
  Object* disposableTimeBarTurnOff = nullptr;
  Image* disposableTimeBar = nullptr;

  // Set by the spawner.
  bool enemy = false, dfEnemy = false, disposable = false, skillUnit = false;
  // The unit number.
  int id = 0;

  // The companion only follows the hero while this is set.
  bool dragonLadyATTOff = false;
  SpriteRenderer* emoticon = nullptr;
  // How far an ally may stand from its place beside the hero before it walks.
  float partyDistance = 3;
  float attackDistanceOrg = 0;
  float moveSpeed = 3;
  int attackSkillAniSpeed = 0, moveSkillAniSpeed = 0, moveSkillPlusSpeed = 0;
  // Just spawned: it neither searches nor hits.
  bool startWait = false;
  // Knocked out.
  bool playerDeadON = false;

  // It can be tamed now, and taming it sets off a ring of hearts.
  bool tamed = false, bombHeart = false;
  Object* tameIconButton = nullptr;
  Object* tameIconButton01 = nullptr;

  // Markers that others hang on it; a reset hides them.
  Handle<Object> godTier, buffEff;

  bool auraOnOff = false;
  Object* auraImage = nullptr;
  Object* auraImageTop = nullptr;

  // A Guardian's coin: gold for each step, seconds for each step, steps so far; and its tier.
  int plusGoldCount = 0, plusGoldSec = 0, goldPlusCount = 0, ranGrade = 0;
  Object* goldObj = nullptr;

  // Dropped in placement mode; pinned to a post; remembers a post.
  bool holding = false, holdOn = false, saveHold = false;
  Vec2 savePos;
  Handle<Collider> saveColl, holdPoscoll;
  Object* holdSign = nullptr;
  Object* newguideTouch = nullptr;
  Object* knockedOutMark = nullptr;

  // Prepares a shown fighter once its flags are set.
  void Reseting();
  // Drops the pin, the coin and the aura of a pooled fighter's last use.
  void forgetFormerLife();

  void UnitUpdate();
  void ReSearch();
  void UpdateState() override;
  void ChangeState(State newState) override;

  void AttackCalculate() override;
  void AttEnd() override;
  void BossBulletStart();
  void SpeedCalculate();
  // The companion follows the hero's sheet: her speeds, then her stats, refilled.
  void DraReset();
  void DraSpeeds();
  void Freeze();

  void CallDeadEvent();
  // Falls and is hidden, with no reward and no change to any list: for clearing the field.
  void dismiss();
  // Sends a Guardian back to the bag.
  void UnitOut();
  void BubbleDeadAni() { playClipOf(State::Attack); }
  void BubbleDead();
  void SetRespawnObj(Vec2 origin) { originPos = origin; }
  void AddToWorldAgain();

  void TamingAble();
  void TamingSameMonster();
  void ResearchE();

  void PlusGold();
  void HoldThisUnit();
  void LoadHold();

  void AuraOnOff();
  void AuraOn();
  void AuraOff();

  void onCreate() override;
  void onStart() override;
  int startOrder() const override;
  void onEnable() override;
  void fixedStep() override;
  void onAnimationEvent(std::string_view name) override;
  void onTriggerEnter(Collider& other) override;

  // Where from the hero an ally would stand about, drawn anew now and then.
  Vec2 followOffset() const { return RandomPos; }

 private:
  // How far from the hero an ally's place can be, on each axis.
  static constexpr float kFollowReach = 2.5f, kCloseFollowReach = 1.5f;

  // unit_reset.cpp
  void makeAttachments();
  void clearLifeState();
  void resetAlly();
  void resetMonster();
  void hideMarkers();
  bool isGreatBoss() const;
  void takeBossSize();
  void showBossRank();
  void layBossRing();
  void drawFollowOffset();
  Routine ReSearchStartTime();
  Routine RePos();
  Routine EnemyRePos();
  Vec2 barPlace() const;

  // unit_search.cpp
  bool maySearch();
  float aimAtNearest();
  void searchAsMonster(float best);
  void searchAsAlly(float best);
  void startChase();
  void provokeTarget();

  // unit_states.cpp
  void IdleState();
  void MoveState();
  void ChaseState();
  void AttackState();
  void NoState();
  void standDown();
  bool jumpBackIfLeftBehind();
  Vec2 followSpot() const;
  float GetDistanceFromPlayer() const;
  // Where the map would rather it did not stand about.
  bool standsInTheWay() const;
  // Where the map gives it a place of its own near the hero, which fits its figure as it looks at him.
  bool placedBesideHero() const;
  void faceHero();
  void TurnTo();
  void TurnToPlayer();
  void TurnToDestination();
  float animationSpeedIn(State state) const;

  // unit_attack.cpp
  void strike();
  void shoot();
  void breathe();
  float baseSpeed(float ordinary) const;
  Routine FreezeActing();

  // unit_death.cpp
  void dieAsMonster();
  int dropLoot();
  void followUpKill();
  void endSoulUnit();
  void leaveParty();
  void setKnockedOut(bool down);
  Routine PlayerDead();
  Routine DisposableTime();
  int withAuraGold(int gold) const;

  // unit_taming.cpp
  void rollTaming();
  void offerTaming();
  void hideTameButtons();
  void showHearts();
  Routine ResearchECo();

  // unit_coin.cpp, unit_hold.cpp
  Routine PlusGoldCo();
  void showCoin();
  void pinAtSavedPost();
  void leavePost();
  Routine ReLoadHoldPostion();

  const FighterList* Enemys = nullptr;
  int ReSearchDistance = 0, enemySearchCount = 0;
  // An ally's place beside the hero, or the direction in which a monster wanders.
  Vec2 RandomPos;
  // Where, beside its target, a chaser makes for.
  Vec2 chaseFlank;
  Vec2 originPos;
  float radiusAmount = 0;
  // It is being tamed, or has just looked for another of its kind.
  bool searching = false;
  bool plusGolding = false;
  Object* newbossLogo = nullptr;
  Object* tameIcon = nullptr;
};

}  // namespace vigil
