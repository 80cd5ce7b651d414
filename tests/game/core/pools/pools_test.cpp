/*
 * Checks that pooled objects are handed out, hidden and made ready for reuse. Each test starts
 * from the booted game: the first builds a small pool of its own, while the others go through the
 * NumberManager and EffectList instances. Scripted waits let numbers and effects run out before
 * the test looks at them.
 */
#include <gmock/gmock.h>

#include "engine/graphics/visual.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class PoolsTest : public GameTest {
 protected:
  void SetUp() override { bootPastStory(); }

  static std::vector<float> glyphOffsets(const Object& number) {
    std::vector<float> offsets;
    for (const Object* glyph : number.children()) {
      if (glyph->activeSelf()) offsets.push_back(glyph->localPosition().x);
    }
    return offsets;
  }
};

TEST_F(PoolsTest, LowestIdleOrDestroyedEntryIsHandedOut) {
  ObjectPooler& pool = addPool(
      scene(), [this]() -> Object& { return scene().add("Copy"); }, 3);
  play("wait 0.1");
  // Asking for an entry does not take it: it stays idle until shown, so both calls give the same
  // object.
  EXPECT_EQ(&pool.GetPooledObject(), &pool.GetPooledObject());
  pool.show({});
  // Entry 0 stays in use and entry 1 is destroyed, so the next show must refill slot 1 before slot
  // 2 is used. With all 3 in use, one more show grows the pool to 4.
  pool.show({}).destroy();
  Object& refill = pool.show({});
  EXPECT_EQ(&refill, pool.pooledObjects[1].get());
  pool.show({});
  EXPECT_EQ(pool.pooledObjects.size(), 3u);
  pool.show({});
  EXPECT_EQ(pool.pooledObjects.size(), 4u);

  Object& parent = scene().add("Parent");
  refill.setParent(&parent);
  // An entry under an inactive parent counts as idle, though nothing hid the entry itself.
  parent.setActive(false);
  EXPECT_EQ(&pool.GetPooledObject(), &refill);
}

TEST_F(PoolsTest, NumberIsCentredRisesFadesAndGoesBack) {
  Object& number = NumberManager::instance->StringToImageNum("121", 1);
  number.setPosition({5, 5});
  EXPECT_THAT(glyphOffsets(number), testing::Pointwise(testing::FloatNear(1e-4f), {-0.4f, 0.f, 0.4f}));
  // Held by reference, so the check after the wait sees the faded alpha.
  const Color& color = number.children()[0]->get<Visual>()->color;
  EXPECT_EQ(color, (Color{255, 0, 0, 255}));
  play("wait 0.9");
  EXPECT_EQ(color.a, 0);
  EXPECT_GT(number.position().y, 5);
  play("wait 0.1");
  EXPECT_FALSE(number.activeSelf());
  EXPECT_THAT(glyphOffsets(number), testing::IsEmpty());
}

TEST_F(PoolsTest, NumberCutShortLeavesNoDigitsForTheNext) {
  Object& fighter = scene().add("Fighter");
  NumberManager::instance->StringToImageNumHeal("888").setParent(&fighter);
  // Hides the number before its time is up, so its three digits have not been put away in the
  // usual course.
  fighter.setActive(false);
  const Object& next = NumberManager::instance->StringToImageNumHeal("7");
  EXPECT_TRUE(next.activeInHierarchy());
  EXPECT_THAT(glyphOffsets(next), testing::ElementsAre(0));
}

TEST_F(PoolsTest, EveryEffectHidesItselfEachTimeItIsShown) {
  const EffectList& list = *EffectList::instance;
  std::vector pools{
      list.summonEffect, list.deadEffect,  list.enemyDeadEff, list.summonLightEff, list.enemySummonLightEff,
      list.criDemEff,    list.drainEffect, list.heartEff,     list.jewelEff,       list.range03AttEffect};
  pools.insert(pools.end(), list.effectList.begin(), list.effectList.end());
  // Each pool is shown twice running (i = 0 and 1 give pool 0), so a reused effect must hide
  // itself too.
  for (size_t i = 0; i < 2 * pools.size(); ++i) {
    const Object& effect = pools[i / 2]->show({}, list.effPool);
    play("wait 3");
    EXPECT_FALSE(effect.activeSelf()) << "pool " << i / 2;
  }
}

}  // namespace
}  // namespace vigil
