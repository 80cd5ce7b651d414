// The real game on the simulated device, and the saves and situations in which it is measured.
#pragma once

#include "playtest/playtest.h"

namespace vigil::bench {

enum class Save {
  New,
  // A late hero with 14 Guardians, five active skills and nothing in the bags.
  Late,
  // The same with 500 units and 500 gems.
  FullBags,
};

class Game : public Playtest {
 public:
  explicit Game(Save save);

  // Boots the game, with auto-play there for good.
  void start();
  // The draw list of the present moment, as the window would ask for it.
  const DrawList& frame();

  // Opens each tab and each side button's screen in turn, and calls `whileOpen` with its control's name.
  void visitScreens(const std::function<void(std::string_view)>& whileOpen);
  // These start from town, and leave the fighting to auto-play and automatic skills.
  void beginDefence();
  void beginFieldStage();
  void beginBossLevel();
  void goHome();

  // A boss level whose whole escort is upon the party.
  void beginHeaviestFight();
  // Before each of its ticks: lets nobody die, and casts every skill far more often than its cool-down would allow.
  void sustainFight();

 private:
  void storeParty();
  void storeFullBags();
  void fightUnattended();
  void claimReward();

  DrawList list_;
  int64_t fightBegan_ = 0;
};

}  // namespace vigil::bench
