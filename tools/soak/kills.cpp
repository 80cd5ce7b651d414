// A seed replays a game exactly. So one undisturbed run tells what the save holds after each tick, and every run that
// is killed must have left the save of the last tick that it finished, or of the one that it was finishing.
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "platform/preferences.h"
#include "soak/soak.h"

namespace vigil::soak {
namespace {

constexpr int kKillsPerRound = 10;
constexpr std::string_view kPlay = "boot\nmonkey 60";

size_t digestOf(const SavedValues& values) {
  std::string text;
  for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
  return std::hash<std::string>()(text);
}

// Element N is the save after N commits.
std::vector<size_t> rehearse(uint64_t seed) {
  SavedGame game(saveFor(seed), seed);
  std::vector<size_t> digests{digestOf(game.savedValues())};
  game.afterCommit = [&] {
    stillAlive();
    digests.push_back(digestOf(game.savedValues()));
  };
  game.run(kPlay);
  return digests;
}

// A number that a process and the one it has started can both see.
class SharedCount {
 public:
  SharedCount() = default;
  SharedCount(const SharedCount&) = delete;
  ~SharedCount() { munmap(count_, sizeof *count_); }
  std::atomic<int>& operator*() const { return *count_; }

 private:
  std::atomic<int>* count_ =
      new (mmap(nullptr, sizeof *count_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          std::atomic<int>(-1);
};

// The signal comes from outside, some time after commit number `moment`, so it can strike anywhere in a tick.
// Returns how many commits the player had finished.
int playAndKill(uint64_t seed, const std::filesystem::path& data, int moment) {
  const SharedCount commits;
  const pid_t player = startProcess([&] {
    SavedGame game(saveFor(seed), seed, data);
    *commits = 0;
    game.afterCommit = [&] { ++*commits; };
    game.run(kPlay);
    std::raise(SIGSTOP);
  });
  while (*commits < moment) {
    if (waitpid(player, nullptr, WNOHANG) != 0) throw std::runtime_error("the player ended by itself");
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(player, SIGKILL);
  waitpid(player, nullptr, 0);
  return *commits;
}

void checkWhatIsLeft(const std::filesystem::path& data, const std::vector<size_t>& digests, size_t commits) {
  Simulator game(realGame(), {.data = data, .clock = kClockAfterSaves});
  const size_t left = digestOf(game.savedValues());
  if (left != digests.at(commits) && left != digests[std::min(commits + 1, digests.size() - 1)]) {
    throw std::runtime_error(fmt::format("killed after {} commits, the save is not that of a tick", commits));
  }
  game.launch();
  if (game.engine().device().preferences.takeProblem()) throw std::runtime_error("the save does not open");
  game.boot();
}

// Every other kill is aimed at a tick that writes, since most ticks save nothing.
int drawMoment(const std::vector<size_t>& digests, std::mt19937_64& dice, bool aimed) {
  size_t moment = dice() % digests.size();
  while (aimed && moment + 1 < digests.size() && digests[moment] == digests[moment + 1]) ++moment;
  return int(moment);
}

std::string killRound(uint64_t seed, int kills) {
  const std::vector<size_t> digests = rehearse(seed);
  std::mt19937_64 dice(seed);
  for (int kill = 0; kill < kills; ++kill) {
    stillAlive();
    const TempDirectory data;
    const int commits = playAndKill(seed, data.path(), drawMoment(digests, dice, kill % 2 == 1));
    checkWhatIsLeft(data.path(), digests, size_t(commits));
  }
  return {};
}

}  // namespace

bool killPlayers(const Plan& plan, int kills) {
  std::vector<Trial> trials;
  uint64_t seed = plan.seed;
  for (int left = kills; left > 0; left -= kKillsPerRound, ++seed) {
    const int count = std::min(left, kKillsPerRound);
    trials.push_back({fmt::format("kills --count {} --seed {}", count, seed), [=] { return killRound(seed, count); }});
  }
  const int failures = runTrials(trials, plan.jobs).failures;
  fmt::print("{} kills in {} rounds, {} rounds failed\n", kills, trials.size(), failures);
  return failures == 0;
}

}  // namespace vigil::soak
