// The real game, with short ways to stock a save before it boots.
#pragma once

#include <fmt/format.h>

#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/roster/upgrade_manager.h"
#include "support/game_test.h"

namespace vigil {

class CollectionTest : public GameTest {
 protected:
  static constexpr int kBunny = 2, kSlime = 4, kSkeleton = 6, kBat = 7;

  void SetUp() override { set("GameStartAlready", 1); }

  // The messages of the start share the info line, and its timer, with those that a test looks for.
  void bootQuietly() { play("boot\nwait 10"); }

  void set(std::string_view key, int value) { play(fmt::format("set {} {}", key, value)); }
  void setUnit(int slot, int kind, int record) {
    set(fmt::format("Inventory{}", slot), kind);
    set(fmt::format("Item_Split{}", slot), record);
  }
  void setGem(int slot, int kind, int grade) {
    set(fmt::format("JewelManager{}", slot), kind);
    set(fmt::format("Jewel_Grade{}", slot), grade);
  }
  void setMember(int slot, int kind, int record) {
    set(fmt::format("UpgradeManager{}", slot), kind);
    set(fmt::format("Upgrade_Split{}", kind), record);
  }

  // The values of a numbered family of keys.
  std::vector<int> savedRow(std::string_view prefix, int count) {
    std::vector<int> row;
    for (int i = 0; i < count; ++i) row.push_back(saved(fmt::format("{}{}", prefix, i)));
    return row;
  }

  static Inventory& bag() { return *Inventory::instance; }
  static JewelManger& gems() { return *JewelManger::instance; }
  static UpgradeManager& roster() { return *UpgradeManager::instance; }
};

}  // namespace vigil
