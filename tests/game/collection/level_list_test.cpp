/*
 * Turns on the developer setting before the boot that reads it, then levels a placed unit from the
 * developer's list and sells it there.
 */
#include "collection_fixture.h"
#include "platform/device.h"

namespace vigil {
namespace {

TEST_F(CollectionTest, TheDevelopersLevelListLevelsAndSellsAPlacedUnit) {
  ASSERT_TRUE(writeFile(options.data / "settings.json", R"({"developer": true})"));
  play("boot\ntap OptionScreenOpen\ntap DeveloperPanelOpen\ntap SetLevelContents");
  play("see \"326\"\ntap Purchase(4)\nsee \"336\"");
  EXPECT_EQ(saved("CollCountslime"), 2);
  play("tap sellPurchase(4)\nnosee Purchase(4)\nsee Purchase(5)");
}

}  // namespace
}  // namespace vigil
