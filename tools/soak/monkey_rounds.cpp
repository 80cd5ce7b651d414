/*
 * Plays random rounds, each from a seed of its own, and sums up how long each mode and screen was
 * shown. playRound boots a saved game and lets it play; after each commit the balances are checked
 * and the visits counted. Its answer is plain text, which addUp reads back and merges over all
 * rounds. monkeyRounds prints the totals and decides whether the run passed.
 */
#include <fmt/format.h>

#include <sstream>

#include "engine/widgets/screen.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "soak/soak.h"
#include "soak/way_home.h"

namespace vigil::soak {
namespace {

// In simulated minutes. Play is cut into pieces of this length, with a call of goHome after each.
constexpr int kMinutesBetweenWaysHome = 4;

constexpr std::array kBalances = {"goldcost",   "diacost",       "mithrilcost",     "RebirthStone",
                                  "meatAmount", "curExp",        "bossArenaTicket", "SkillPoint",
                                  "SummonCard", "SummonAllCard", "timeAttTicket"};

// For each mode and screen, how many ticks it was shown.
using Visits = std::map<std::string, int64_t>;

// Adds true as 1 and false as 0. Adding 0 still creates the entry, and that is how a mode or
// screen that was never shown gets into the list of those not reached. Modes are in brackets to
// tell them from screens.
void countVisits(Scene& scene, Visits& visits) {
  const int map = StageManager::instance->curStageId;
  const DefenceManager& defence = *DefenceManager::instance;
  visits["(town)"] += map == kHomeMap && !defence.dfOnOff;
  visits["(defence)"] += defence.dfOnOff && !defence.offenseOn;
  visits["(gold dungeon)"] += defence.offenseOn;
  visits["(fairy town)"] += map == kFairyTownMap;
  visits["(field stage)"] += isFieldStage(map);
  visits["(boss level)"] += map == kBossLevelMap;
  for (const Object* layer : scene.screen().object().children()) {
    if (layer->name != "Sheets" && layer->name != "Popups" && layer->name != "Loading" && layer->name != "Covers")
      continue;
    // A closed tab is parked below the canvas.
    for (const Object* shown : layer->children())
      visits[shown->name] += shown->activeSelf() && shown->localPosition().y > -50;
  }
}

// Runs after each commit, so a balance that dips below zero is caught even if it recovers later.
void checkBalances(const Simulator& game) {
  for (const char* key : kBalances) {
    if (game.saved(key) < 0) throw std::runtime_error(fmt::format("{} is {}", key, game.saved(key)));
  }
}

// Some screens are offered only with these settings.
void offerEverything(const std::filesystem::path& data, bool developer) {
  // Doubled braces come out as single ones; the last pair is filled with true or false.
  const std::string settings = fmt::format(
      R"({{"storePage": "https://example.org", "supportMail": "help@example.org", "developer": {}}})", developer);
  if (!writeFile(data / "settings.json", settings)) throw std::runtime_error("the settings cannot be written");
}

// Answers with a line "TICKS NAME" for each mode and screen.
std::string playRound(uint64_t seed, int minutes) {
  SavedGame game(saveFor(seed), seed);
  // Written before the boot, so that the settings are in place when the game starts. Every fourth
  // seed plays as a developer.
  offerEverything(game.options().data, seed % 4 == 0);
  Visits visits;
  game.afterCommit = [&] {
    stillAlive();
    checkBalances(game);
    // There may be no scene yet at a commit, and only the scene "Game" has its modes and screens
    // counted.
    if (game.engine().scene() && game.scene().name() == "Game") countVisits(game.scene(), visits);
  };
  game.boot();
  for (int left = minutes; left > 0; left -= kMinutesBetweenWaysHome) {
    // Ten minutes are played as 240, 240 and 120 seconds.
    game.run(fmt::format("monkey {}", 60 * std::min(left, kMinutesBetweenWaysHome)));
    goHome(game);
  }
  game.quit();
  std::string lines;
  for (const auto& [name, ticks] : visits) lines += fmt::format("{} {}\n", ticks, name);
  return lines;
}

Visits addUp(const std::vector<std::string>& answers) {
  Visits visits;
  for (const std::string& answer : answers) {
    std::istringstream lines(answer);
    std::string name;
    // Reads the number, skips the blank and takes the rest of the line as the name, which may
    // itself hold blanks. An empty answer adds nothing.
    for (int64_t ticks; lines >> ticks >> std::ws && std::getline(lines, name);) visits[name] += ticks;
  }
  return visits;
}

}  // namespace

bool monkeyRounds(const Plan& plan, int rounds, int minutesEach, bool mustReachAllModes) {
  std::vector<Trial> trials;
  // Seeds count up from the one in the plan, and each title is a command line that repeats its
  // round alone.
  for (uint64_t seed = plan.seed; int(trials.size()) < rounds; ++seed) {
    trials.push_back(
        {fmt::format("monkey --rounds 1 --minutes {} --seed {} ({} save)", minutesEach, seed, saveFor(seed)),
         [=] { return playRound(seed, minutesEach); }});
  }
  const Results results = runTrials(trials, plan.jobs);
  fmt::print("{} rounds of {} minutes, {} failed\nSeconds in each (mode) and screen:\n", rounds, minutesEach,
             results.failures);
  std::vector<std::string> missed;
  for (const auto& [name, ticks] : addUp(results.answers)) {
    if (ticks > 0) fmt::print("  {} {:.1f}\n", name, double(ticks) / kTicksPerSecond);
    if (ticks == 0) missed.push_back(name);
  }
  if (!missed.empty()) fmt::print("Not reached: {}\n", fmt::join(missed, " "));
  // The deepest screens come up once or twice in ten hours, so missing one is no failure.
  const bool missedMode = std::ranges::any_of(missed, [](const std::string& name) { return name.starts_with('('); });
  // Failed rounds always count. A mode that was not reached counts only on request, and a missed
  // screen does not.
  return results.failures == 0 && !(mustReachAllModes && missedMode);
}

}  // namespace vigil::soak
