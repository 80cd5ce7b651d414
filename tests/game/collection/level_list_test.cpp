#include "collection_fixture.h"
#include "game/collection/archive/level_manager.h"
#include "game/combat/fighters/spawning.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"

namespace vigil {
namespace {

TEST_F(CollectionTest, TheLevelListLevelsAndSellsAPlacedUnit) {
  play("boot");
  UnitManager::instance->SaveUnits.emplace_back(&spawnFighter(kSlime, {}, Role::townGuard()).object());
  LevelManager::instance->SetLevelContents();
  play("see \"326\"\ntap Purchase(4)\nsee \"336\"");
  EXPECT_EQ(saved("CollCountslime"), 2);
  play("tap sellPurchase(4)\nnosee Purchase(4)");
}

}  // namespace
}  // namespace vigil
