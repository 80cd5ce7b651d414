#include "game/core/saturating.h"
#include "game/growth/hero/main_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using Town = GameTest;

// The time-attack lock names the level at which Ria opens her portal, and stays until she does: the town shows one
// of the two at every level.
TEST_F(Town, TheTimeAttackLockNamesItsPortalsLevelAndStaysUntilItOpens) {
  const struct {
    const char* language;
    int level;
    const char* lock;
  } cases[] = {
      {"en", 1, "Hero Level 20"},
      {"ko", 12, "주인공 레벨 20"},
      {"ja", 19, "ネクロマンサーレベル20で"},
  };
  for (const auto& c : cases) {
    newDevice();
    options.language = c.language;
    bootPastStory(fmt::format("set MainLevel0 {}", c.level));
    play(fmt::format("nosee TimeAttOpen\ntap LockTimeAtt\nsee \"{}\"", c.lock));
    MainManager::instance->PlayerLevelExpUp(kLargestInt);
    play("wait 1\nsee LockTimeAtt\nnosee TimeAttOpen");
    if (c.level == 19) play("tap MissonScreenOpen\nnosee LockTimeAtt\nsee TimeAttOpen");
    play("quit");
  }
}

}  // namespace
}  // namespace vigil
