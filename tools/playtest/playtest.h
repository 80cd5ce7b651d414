// The playtest driver: a simulated device that is played by script. docs/playtest.md lists the commands.
#pragma once

#include <iosfwd>
#include <stdexcept>

#include "playtest/monkey.h"
#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil {

class Words;

// Its text names the line.
struct PlaytestError : std::runtime_error {
  PlaytestError(const std::string& text, bool isSyntax) : std::runtime_error(text), isSyntax(isSyntax) {}
  bool isSyntax;
};

class Playtest : public Simulator {
 public:
  // `output` gets what `dump` prints.
  Playtest(PlayedGame game, PlaytestOptions options, std::ostream& output);

  // One line or many. Nothing runs unless all of it can be read. The app is left as the script leaves it.
  void run(std::string_view script, int firstLine = 1);

 private:
  using Action = std::function<void()>;

  Action parse(Words& words);
  Action parseExpectation(Words& words);
  bool shows(const Target& target) const;
  Vec2 reach(const Target& target) const { return View(scene()).reach(target); }
  void expectShown(const Target& target, bool shown) const;
  void waitUntil(const Target& target, double time);
  void dragBetween(const Target& from, const Target& to);

  std::ostream& output_;
  Monkey monkey_;
};

}  // namespace vigil
