/*
 * Places fighters in the arena, lets game time run, and reads the outcome from their wounds,
 * states and targets. Many checks rest on timing, so the waits are chosen to fall between two
 * events, just before and just after a limit. Fighters and projectiles are pooled: switching one
 * off frees it, and the next spawn of that kind may return the same object. Several tests depend
 * on this and first confirm that they got the same one back.
 */
#include "fight_fixture.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/combat/fighters/bullet_manager.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/skills/active_skill.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sound_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"

namespace vigil {
namespace {

using State = FighterFSM::State;

TEST_F(FightTest, AlliesWaitThenAttackTheNearestMonsterWhichTurnsOnThem) {
  for (const int kind : {kSkeleton, kArcher, kHatchling}) {
    SCOPED_TRACE(kind);
    UnitFSM& ally = spawn(kind, {2.5f, 0}, Role::guardian(), kSturdy, 10);
    UnitFSM& near = spawn(kSlime, {3.7f, 0}, Role::monster());
    UnitFSM& far = spawn(kSlime, {40, 0}, Role::monster());
    ally.holdOn = true;
    // The ally holds its fire at first even with a monster in reach. The next three seconds leave
    // time for at least one blow of 10.
    play("wait 1.2");
    EXPECT_EQ(wounds(near), 0);
    play("wait 3");
    EXPECT_GE(wounds(near), 10);
    EXPECT_EQ(wounds(far), 0);
    EXPECT_EQ(near.Enemy.get(), &ally.object());
    // Switching fighters off leaves them in the lists, so both lists are emptied before the next
    // kind takes the same places.
    for (UnitFSM* fighter : {&ally, &near, &far}) fighter->setActive(false);
    party().units.clear();
    MonsterManager::instance->enemies.clear();
  }
}

// Stands in for the hit sound, to count its plays.
class CountingPlayer : public AudioPlayer {
 public:
  // The count lives with the caller, who can still read it after giving the player away.
  explicit CountingPlayer(int& plays) : plays_(plays) {}
  void play() override { ++plays_; }
  void playOnce() override { ++plays_; }
  void stop() override {}
  void setMuted(bool) override {}
  bool isMuted() const override { return false; }
  bool isPlaying() const override { return false; }

 private:
  int& plays_;
};

TEST_F(FightTest, AnAlliedMeleeHitWithoutTargetStatsStillBreathesShowsAndSounds) {
  UnitFSM& dragon = spawn(kHatchling, {2.5f, 0}, Role::guardian(), kSturdy, 10);
  UnitFSM& monster = spawn(kSlime, {3.5f, 0}, Role::monster());
  int plays = 0;
  SoundManager::instance->AttSound = std::make_unique<CountingPlayer>(plays);
  const ObjectPooler& effects = *EffectList::instance->effectList[size_t(dragon.effectListId)];
  // Pool entries may be empty handles, so each is tested before it is asked. The pool may already
  // show effects, hence the comparison with an earlier count.
  const auto shown = [&effects] {
    return std::ranges::count_if(effects.pooledObjects,
                                 [](const Handle<Object>& each) { return each && each->activeSelf(); });
  };
  const auto before = shown();

  // The attack is set up by hand and its hit called directly, with no frame run between. The
  // target is known but its stats are not, so the blow itself can wound nobody, and the breath has
  // had no time to travel.
  dragon.startWait = false;
  dragon.Enemy = &monster.object();
  dragon.attacking = true;
  dragon.curEnemyParams = nullptr;
  dragon.AttackCalculate();
  EXPECT_GT(dragon.breath->damage, 0);
  EXPECT_TRUE(dragon.breath->object().activeSelf());
  EXPECT_EQ(shown(), before + 1);
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(wounds(monster), 0);
}

TEST_F(FightTest, AVeryFastFighterStillStopsWhenItsTargetFalls) {
  UnitFSM& monster = spawn(kSlime, {1, 0}, Role::monster());
  hero().attackAniSpeed = 490;
  play("wait 0.5");
  // Without an attack under way, the fall of the target would have nothing to stop.
  ASSERT_EQ(hero().currentState, State::Attack);
  fell(monster);
  play("wait 0.1");
  EXPECT_EQ(hero().currentState, State::Idle);
}

TEST_F(FightTest, NobodyGoesOnHittingACopyThatCameBackAsAFriend) {
  UnitFSM& ally = spawn(kSkeleton, {3, 0}, Role::guardian(), kSturdy, 10);
  UnitFSM& monster = spawn(kSlime, {4, 0}, Role::monster());
  ally.holdOn = true;
  play("wait 3");
  ASSERT_EQ(ally.currentState, State::Attack);
  // The ally still has this object as its target. The spawn below brings the same object back to
  // life on the ally's own side, so a target check that asked only whether it is alive would let
  // the blows go on.
  monster.setActive(false);
  MonsterManager::instance->enemies.clear();
  UnitFSM& friendly = spawn(kSlime, {4, 0}, Role::guardian());
  // Were this another copy, the missing wounds would prove nothing.
  ASSERT_EQ(&friendly, &monster);
  play("wait 1.2");
  EXPECT_EQ(wounds(friendly), 0);
  EXPECT_NE(ally.currentState, State::Attack);
}

TEST_F(FightTest, APooledFighterCarriesNothingIntoItsNextLife) {
  UnitFSM& member = recruit(kCat);
  play("wait 1");
  // Each of these values would show in the next life if it were not reset: bonus health, the hold
  // and its saved twin, and a gold count.
  member.playerParams->maxHpPlusReceive = 5000;
  member.holdOn = member.saveHold = true;
  member.goldPlusCount = 3;
  member.setActive(false);
  UnitFSM& next = spawnFighter(kCat, kArena, Role::guardian());
  ASSERT_EQ(&next, &member);
  // This fighter comes straight from the pool and not through a roster card, so it has its kind's
  // plain 45 health and no card.
  EXPECT_EQ(next.playerParams->maxHp, 45);
  EXPECT_EQ(next.playerParams->thisUpgrade.get(), nullptr);
  EXPECT_FALSE(next.holdOn || next.saveHold);
  EXPECT_EQ(next.goldPlusCount, 0);
}

TEST_F(FightTest, GemsDodgeAndDoubleTheDamage) {
  UnitFSM& member = recruit(kCat);
  play("wait 3");
  // A dodge chance of 100 makes the outcome certain, and the dodged blow reports 0 damage.
  member.playerParams->thisUpgrade->jewelAVD = 100;
  EXPECT_EQ(member.playerParams->SetEnemyAttack(30), 0);
  play("wait 0.02\nsee \"Dodge\"");

  member.holdOn = true;
  member.setPosition(kArena + Vec2{5, 0});
  UnitFSM& monster = spawn(kSlime, {6, 0}, Role::monster());
  // Short steps end the loop on the first wound, before a second hit can add to it. The tick limit
  // stops a fight in which no blow lands, and the check below then fails.
  while (wounds(monster) == 0 && scene().ticks() < 1000) {
    // The card sums its gems anew from time to time.
    member.playerParams->thisUpgrade->jewelCritical = 100;
    play("wait 0.02");
  }
  EXPECT_EQ(wounds(monster), 2 * member.playerParams->attackMax);
}

TEST_F(FightTest, AnAllyLeftBehindJumpsToTheHero) {
  UnitFSM& ally = spawn(kCat, {30, 0}, Role::guardian());
  play("wait 0.2");
  // Closing more than 26 units in 0.2 seconds would take a speed of 130, so walking cannot explain
  // it.
  EXPECT_LT(distance(ally.position(), kArena), 4);
}

TEST_F(FightTest, AFreezeSlowsForThreeSeconds) {
  UnitFSM& monster = spawn(kSlime, {30, 0}, Role::monster());
  monster.Freeze();
  // The two waits end at 2.9 and 3.1 seconds, either side of the moment when the freeze runs out.
  play("wait 2.9");
  EXPECT_FLOAT_EQ(monster.curmoveSpeed, 0.3f);
  play("wait 0.2");
  EXPECT_FLOAT_EQ(monster.curmoveSpeed, 2.5f);
}

TEST_F(FightTest, TheHeroChasesOnlyInAutoPlay) {
  UnitFSM& monster = spawn(kSlime, {12, 0}, Role::monster());
  play("wait 2");
  // The position must match exactly: with a monster twelve units off, the hero takes not one step.
  EXPECT_EQ(hero().position(), kArena);
  hero().autoPlay = true;
  play("wait 9");
  EXPECT_GT(wounds(monster), 0);
}

TEST_F(FightTest, AShotPassesItsOwnSideAndHitsOnce) {
  UnitFSM& ally = spawn(kCat, {21, 0}, Role::townGuard());
  UnitFSM& first = spawn(kSlime, {23, 0}, Role::monster());
  UnitFSM& second = spawn(kSlime, {24, 0}, Role::monster());
  ally.holdOn = true;
  // The shot starts at the ally itself, and the second slime stands one unit behind the first in
  // its path. It must be spent on the first.
  BulletManager::instance->BulletStart(ally.object(), first.object(), {.bulletNum = 1, .damage = 7, .speed = 300});
  play("wait 1");
  EXPECT_EQ((std::array{wounds(ally), wounds(first), wounds(second)}), (std::array{0, 7, 0}));
}

TEST_F(FightTest, AReusedProjectileOutlivesTheTimerOfItsLastFlight) {
  UnitFSM& monster = spawn(kSlime, {20, 0}, Role::monster());
  Object& archer = scene().add("Archer", kArena + Vec2{19, 0});
  BulletManager::instance->BulletStart(archer, monster.object(), {.speed = 300});
  play("wait 1.5");
  // The first shot is gone because it hit, one unit away, and not because its time ran out. The
  // next one may therefore take over its object while the old timer is still due.
  ASSERT_TRUE(scene().allWithTag(tag::kBullet).empty());
  // At speed 1 this shot is still far from the hero, 19 units away, when it is counted. Only a
  // leftover timer could have removed it.
  BulletManager::instance->BulletStart(archer, hero().object(), {.enemy = true, .speed = 1});
  play("wait 1");
  EXPECT_EQ(scene().allWithTag(tag::kBullet).size(), 1u);
}

TEST_F(FightTest, ARingHitsOnEverySideAndComesAgainEveryTwoSeconds) {
  // Were the caster a guardian, the jump to the hero would carry the ring's centre away from the
  // slimes, which stand three units to either side.
  UnitFSM& caster = spawn(kCat, {30, 0}, Role::townGuard());
  UnitFSM& right = spawn(kSlime, {33, 0}, Role::monster());
  UnitFSM& left = spawn(kSlime, {27, 0}, Role::monster());
  caster.holdOn = true;
  caster.start(BulletManager::instance->SpellStart(&caster.object(), {.damage = 7, .speed = 300}, 2, 3));
  // The looks fall at 1, 3, 5 and 7 seconds, midway between volleys. Three volleys of 7 make 21,
  // and the last look shows that no fourth comes.
  for (const int damage : {7, 14, 21, 21}) {
    play("wait 1");
    EXPECT_EQ((std::array{wounds(left), wounds(right)}), (std::array{damage, damage}));
    play("wait 1");
  }
}

TEST_F(FightTest, ASpiralTurnsOnlyInABossLevel) {
  BulletManager& launcher = *BulletManager::instance;
  const Shot shot{.speed = 150};
  // The home map goes first because the count takes in every projectile in the scene, and shots
  // left from the boss level would spoil its zero.
  for (const auto& [map, shots] : {std::pair{kHomeMap, 0u}, {kBossLevelMap, 3u}}) {
    StageManager::instance->curStageId = map;
    launcher.start(launcher.DragonSpellStart(&hero().object(), shot, 3, 3));
    play("wait 1");
    EXPECT_EQ(scene().allWithTag(tag::kBullet).size(), shots);
  }
}

TEST_F(FightTest, ThePartyDoesNotJostleTheIdleHeroAway) {
  // Six members stand in a column one unit to the hero's left, from y -0.67 to 1, close enough to
  // push him. Two minutes give even small shoves time to add up.
  for (int kind = 1; kind <= 6; ++kind) recruit(kind).setPosition(kArena + Vec2{-1, float(kind) / 3 - 1});
  play("wait 120");
  EXPECT_LT(distance(hero().position(), kArena), 0.5f);
}

}  // namespace
}  // namespace vigil
