#include <gmock/gmock.h>

#include "engine/graphics/visual.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "playtest/saves.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class BossMarkTest : public GameTest {
 protected:
  // The ring of a boss's mark, if the fighter wears a shown one.
  static const Object* ringOf(const Object& fighter) {
    for (const Object* attached : fighter.children()) {
      const Object* ring = attached->find("Ring");
      if (ring && ring->activeInHierarchy()) return ring;
    }
    return nullptr;
  }
};

// The party's own dragon may fight the boss of its kind: the boss alone wears the ring, about its feet and drawn just
// behind it wherever it walks.
TEST_F(BossMarkTest, TheLevelBossAloneWearsARingAtItsFeet) {
  play(saveScript("late") + "set bossArenaTicket 1\nboot\ntap AutoButton\ntap BossLevelOpen\ntap WayPoint\nwait 3");
  const Object& boss = *MonsterManager::instance->levelBoss;
  for (int step = 0; step < 3; ++step) {
    play("wait 1");
    const Object* ring = ringOf(boss);
    ASSERT_TRUE(ring) << "step " << step;
    EXPECT_NEAR(ring->position().x, boss.position().x, 1e-3f);
    EXPECT_NEAR(ring->position().y, boss.position().y, 1e-3f);
    EXPECT_EQ(ring->get<Visual>()->sortingOrder, boss.get<Visual>()->sortingOrder - 1);
  }
  for (const Object* member : UnitManager::instance->units) EXPECT_FALSE(ringOf(*member)) << member->name;
}

}  // namespace
}  // namespace vigil
