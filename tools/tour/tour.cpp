/*
 * Plays route files line by line, each route in a game of its own, and looks over the screen after
 * each command that succeeds. follow carries out the commands it knows and hands the rest to the
 * game; lookAround then notes faults and records which panels exist, were opened or were closed by
 * a tap. These records outlast a single walk, so faults judges all routes together.
 */
#include "tour/tour.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "game/core/ui/ui_manager.h"
#include "game/texts/translation_manager.h"
#include "platform/preferences.h"
#include "playtest/real_game.h"
#include "playtest/words.h"
#include "scenes/kit/kit.h"
#include "tour/inspection.h"

namespace vigil {
namespace {

constexpr int64_t kClock = 1750000000;
// By language code.
constexpr std::array kLanguages{"en", "ko", "ja"};

// What chance or mishap brings about, and no tap can.
const std::map<std::string, void (*)(const Playtest&)> kCues{
    {"GoldChest", [](const Playtest&) { UIManager::instance->EventChestGoldOpen(); }},
    {"DiamondChest", [](const Playtest&) { UIManager::instance->EventChestOpen(); }},
    {"DamagedSave", [](const Playtest& game) { std::ofstream(Preferences::fileIn(game.options().data)) << "damaged"; }},
};

const Kit* kitOf(const Playtest& game) {
  const Object* holder = game.scene().findWithTag(Kit::kTag);
  return holder ? holder->get<Kit>() : nullptr;
}

// A closed tab screen stays active, far below the canvas.
bool isOpen(const Panel& panel) { return panel.object()->activeInHierarchy() && !panel.widget().visibleRect().empty(); }

}  // namespace

void Tour::walk(const std::filesystem::path& route) {
  Playtest game(realGame(), {.language = language_, .clock = kClock}, std::cout);
  try {
    follow(game, route, route.stem());
  } catch (const std::exception& failure) {
    note(route.filename(), failure.what());
    if (game.running() && !shots_.empty()) game.screenshot(shots_ / (route.stem().string() + "_failed.png"));
  }
}

// An included file is looked for beside the file that names it, while `routeName` stays that of
// the outermost route, for places and screenshots alike.
void Tour::follow(Playtest& game, const std::filesystem::path& file, const std::string& routeName) {
  std::ifstream lines(file);
  if (!lines) throw std::runtime_error(file.string() + " cannot be read");
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    Words words(line);
    if (words.atEnd()) continue;
    const std::string command = words.word("a command");
    if (command == "include") {
      follow(game, file.parent_path() / words.word("a file"), routeName);
    } else if (command == "settings") {
      // copy_file throws if the target exists, so this has to come before anything has put a
      // settings.json there.
      std::filesystem::copy_file(file.parent_path() / words.word("a file"), game.options().data / "settings.json");
    } else if (command == "cue") {
      kCues.at(words.word("a cue"))(game);
    } else if (command == "wait") {
      // What is said comes and goes by itself, so it is looked at in every tick.
      const std::string place = fmt::format("{}, {} line {}", routeName, file.filename().string(), number);
      for (int64_t tick = ticksIn(words.time()); tick > 0 && game.running(); --tick) {
        game.tick();
        for (const std::string& fault : inspectSaying(game.scene())) note(place, fault);
      }
    } else if (command != "shot") {
      game.run(line, number);
    } else if (!shots_.empty()) {
      game.screenshot(shots_ / fmt::format("{}_{}", routeName, words.word("a file")));
    }
    lookAround(game, fmt::format("{}, {} line {}", routeName, file.filename().string(), number), command == "tap");
  }
}

// A panel counts as closed by a tap only if it was open at the last look, is not open now, and the
// step between was a tap. One that shuts during a wait does not count.
void Tour::lookAround(Playtest& game, const std::string& place, bool tapped) {
  const std::set<PanelId> before = std::exchange(showing_, {});
  if (!game.running()) return;
  for (const std::string& fault : inspect(game.scene())) note(place, fault);
  const Kit* kit = kitOf(game);
  if (!kit) return;
  // curTrans is an index into kLanguages, so 1 has to mean "ko"; one past the end throws and ends
  // the route.
  if (kLanguages.at(size_t(texts().curTrans)) != language_) note(place, "the game is in another language");
  std::map<std::string, int> namesakes;
  for (const Panel& panel : kit->panels()) {
    // The second panel named "Shop" becomes {"Shop", 1}, which stays the same panel only while the
    // kit lists its panels in the same order.
    const PanelId id{panel.screen()->name, namesakes[panel.screen()->name]++};
    built_.insert(id);
    if (isOpen(panel)) {
      showing_.insert(id);
      opened_.insert(id);
    } else if (tapped && before.contains(id)) {
      closed_.insert(id);
    }
  }
}

void Tour::note(const std::string& place, const std::string& fault) {
  if (seen_.insert(fault).second) faults_.push_back(place + ": " + fault);
}

std::vector<std::string> Tour::faults() const {
  std::vector<std::string> all = faults_;
  for (const PanelId& id : built_) {
    // A panel enters closed_ only after it was seen open, so one that never opened is missing here
    // too and gets a single line.
    if (!closed_.contains(id))
      all.push_back(id.first + (opened_.contains(id) ? " was never closed by a tap" : " was never opened"));
  }
  return all;
}

}  // namespace vigil
