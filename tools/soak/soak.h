// What vigil-soak can put the game through. Each prints its figures and tells whether all was well.
#pragma once

#include <iostream>

#include "playtest/real_game.h"
#include "playtest/saves.h"
#include "soak/trials.h"

namespace vigil::soak {

struct Plan {
  uint64_t seed = 1;
  int jobs = 1;
};

// Random play in rounds, from each save in turn.
bool monkeyRounds(const Plan& plan, int rounds, int minutesEach, bool mustReachAllModes);
// Kills processes in the middle of random play, and looks at what they have saved.
bool killPlayers(const Plan& plan, int kills);
// Starts the game with each family of keys set to a value: a number, or "beyond" for the first that is out of range.
bool spoilKeys(const Plan& plan, const std::vector<std::string>& values, int secondsOfPlay);

// The seed of a round decides which save it starts from, so that the seed is all it takes to repeat it.
inline std::string saveFor(uint64_t seed) { return std::array{"late", "new", "middle"}[seed % 3]; }

// The real game on a device that holds one of the saves, not yet launched.
class SavedGame : public Playtest {
 public:
  SavedGame(const std::string& save, uint64_t seed, const std::filesystem::path& data = {})
      : Playtest(realGame(), {.data = data, .seed = seed, .clock = kClockAfterSaves}, std::cout) {
    run(saveScript(save));
  }
};

}  // namespace vigil::soak
