// The eyes and the finger of a player: all that it may know of the game, and all that it may do to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil {

struct Sprite;

// The numbers of the top bar and around it.
enum class Figure { Level, Night, Gold, Diamonds, Meat, Stones, StageTickets, BossTickets };

// A unit as a bag cell or a member's card shows it.
struct Likeness {
  const Sprite* picture = nullptr;
  int tier = 0;
};

// `LevelUpButton(9)`.
std::string numbered(std::string_view control, int number);

class Hands {
 public:
  explicit Hands(Simulator& device) : device_(device) {}

  // Seconds of play.
  double now() const;
  void wait(double time) { device_.wait(time); }

  int read(Figure figure) const;
  bool autoPlays() const;
  // The fighters that can be seen standing on the field.
  FieldDump field() const { return device_.game().dumpField(device_.scene()); }
  bool shows(std::string_view control) { return find(control) != nullptr; }
  bool says(std::string text);
  // Shown, and not greyed out.
  bool offers(std::string_view control);
  // The names of the offered controls that begin so, in the order of the screen.
  std::vector<std::string> offered(std::string_view prefix);
  // The number on a button, or on the one that it lies over. None for "MAX" and for what is not shown.
  std::optional<int> price(std::string_view control);
  // The number that follows `words` in the row or panel that holds a control.
  int figureBeside(std::string_view control, std::string_view words);
  // One for each of `control(0)`, `control(1)` and so on.
  std::vector<Likeness> likenesses(std::string_view control);

  // These do nothing, and say so, when the control is not offered or cannot be reached.
  bool tap(std::string_view control);
  bool hold(std::string_view control, double time);
  // Any one of several controls of this name.
  bool tapAny(std::string_view control);
  // Sends the hero towards a place on the field, or towards a control that stands on it, such as a portal: a tap on
  // clear ground on the way there, as near to it as the screen shows.
  bool tapField(Vec2 place);
  bool walkTowards(std::string_view control);
  // Closes pop-ups and tabs until the field is free.
  void closeAll();

 private:
  const View& view();
  Button* find(std::string_view control);
  std::vector<std::string> textsIn(const Widget& holder);

  Simulator& device_;
  std::optional<View> view_;
  std::vector<Button*> controls_;
  int64_t seenAt_ = -1;
};

}  // namespace vigil
