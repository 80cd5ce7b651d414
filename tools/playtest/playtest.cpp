/*
 * Plays scripts on the simulator that Playtest inherits from. run first turns the lines into
 * Steps, each with a closure made by parse, and then calls the closures in order. Arguments are
 * read during parsing, but targets are looked up only when their step runs, because earlier steps
 * change the scene. Failures of both phases leave as a PlaytestError, whose isSyntax tells them
 * apart.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include <sstream>

#include "playtest/dump.h"
#include "playtest/words.h"

namespace vigil {
namespace {

struct Step {
  int number;
  std::string line;
  std::function<void()> action;

  PlaytestError error(const std::exception& cause, bool isSyntax) const {
    return {fmt::format("line {}: {}: {}", number, line, cause.what()), isSyntax};
  }
};

}  // namespace

// The options are copied into the base, not moved, since the monkey still needs their seed.
Playtest::Playtest(PlayedGame game, PlaytestOptions options, std::ostream& output)
    : Simulator(std::move(game), options), output_(output), monkey_(*this, options.seed) {}

void Playtest::run(std::string_view script, int firstLine) {
  std::vector<Step> steps;
  std::istringstream lines{std::string(script)};
  for (Step step{firstLine}; std::getline(lines, step.line); ++step.number) {
    // In a line of nothing but blanks the search gives npos, and the erase then empties the line.
    step.line.erase(0, step.line.find_first_not_of(" \t"));
    Words words(step.line);
    if (words.atEnd()) continue;
    try {
      step.action = parse(words);
      if (!words.atEnd()) throw std::invalid_argument("there are too many words");
    } catch (const std::invalid_argument& cause) {
      throw step.error(cause, true);
    }
    steps.push_back(step);
  }
  for (const Step& step : steps) {
    try {
      step.action();
    } catch (const std::exception& cause) {
      throw step.error(cause, false);
    }
  }
}

Playtest::Action Playtest::parse(Words& words) {
  const std::string name = words.word("a command");
  if (name == "boot") return [this] { boot(); };
  if (name == "launch") return [this] { launch(); };
  if (name == "quit") return [this] { quit(); };
  if (name == "kill") return [this] { kill(); };
  if (name == "back") return [this] { back(); };
  if (name == "dump") return [this] { output_ << dumpState(*this) << std::endl; };
  // The capture takes the time from the words now, so a bad number is a syntax error and not a
  // failure halfway through the script.
  if (name == "wait") return [this, time = words.time()] { wait(time); };
  if (name == "pause") return [this, time = words.time()] { pause(time); };
  if (name == "monkey") return [this, time = words.time()] { monkey_.play(time); };
  if (name == "type") return [this, text = words.word("a text")] { type(text); };
  if (name == "shot") return [this, file = words.word("a file")] { screenshot(file); };
  if (name == "tap") return [this, target = words.target()] { tap(reach(target)); };
  if (name == "see" || name == "nosee")
    return [this, name, target = words.target()] { expectShown(target, name == "see"); };
  if (name == "expect") return parseExpectation(words);
  if (name == "set") {
    const std::string key = words.word("a key");
    return [this, key, value = words.integer()] { store(key, value); };
  }
  // Checked before a target is read, so that an unknown command is not reported as one with a bad
  // target. The three commands left all begin with a target.
  if (name != "hold" && name != "until" && name != "drag") throw std::invalid_argument("there is no such command");
  const Target target = words.target();
  if (name == "hold") return [this, target, time = words.time()] { hold(reach(target), time); };
  if (name == "until") return [this, target, time = words.time()] { waitUntil(target, time); };
  return [this, target, to = words.target()] { dragBetween(target, to); };
}

Playtest::Action Playtest::parseExpectation(Words& words) {
  // Static, because the closure returned below keeps an iterator into this map and runs after the
  // function has ended.
  static const std::map<std::string, std::function<bool(int, int)>> kComparisons = {
      {"==", std::equal_to{}},   {"!=", std::not_equal_to{}}, {"<", std::less{}},
      {"<=", std::less_equal{}}, {">", std::greater{}},       {">=", std::greater_equal{}}};
  const std::string key = words.word("a key");
  const auto comparison = kComparisons.find(words.word("a comparison"));
  if (comparison == kComparisons.end()) throw std::invalid_argument("the comparisons are == != < <= > >=");
  return [this, key, comparison, value = words.integer()] {
    if (!comparison->second(saved(key), value)) throw std::runtime_error(fmt::format("{} is {}", key, saved(key)));
  };
}

bool Playtest::shows(const Target& target) const {
  // With no app nothing is shown, so `nosee` passes and `see` fails.
  if (!running()) return false;
  if (target.kind != Target::Kind::Fighter) return View(scene()).shows(target);
  return std::ranges::any_of(game().dumpField(scene()).fighters, [&](const FieldDump::Fighter& fighter) {
    // The closing colon on both sides makes only whole parts match: `fighter:ab` fits
    // `fighter:ab:Idle:` but not `fighter:abc:Idle:`.
    return fmt::format("fighter:{}:{}:", fighter.kind, fighter.state).starts_with(target.text + ':');
  });
}

void Playtest::expectShown(const Target& target, bool shown) const {
  if (shows(target) != shown) throw std::runtime_error(shown ? "it is not shown" : "it is shown");
}

void Playtest::waitUntil(const Target& target, double time) {
  // Looks before each tick, so a target that is already there costs no time. The last look, after
  // the final tick, is the one in expectShown, which throws.
  for (int64_t left = ticksIn(time); left > 0 && !shows(target); --left) tick();
  expectShown(target, true);
}

void Playtest::dragBetween(const Target& from, const Target& to) {
  // A statement of its own, so that the start is reached before the end is located; the order of
  // two arguments would be left open.
  const Vec2 start = reach(from);
  drag(start, View(scene()).locate(to));
}

}  // namespace vigil
