// The numbers that rise over the field: one pooled glyph for each digit on a pooled background, gone after a second.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace vigil {

class ObjectPooler;

// What a number over a fighter stands for. Each kind has a look of its own.
enum class NumberKind {
  Damage,  // taken by a monster
  Hurt,    // taken by one of the party
  Echo,    // a skill's own share of the damage beside it
  Heal,
  Dot,  // damage over time
  Gold,
};

class NumberManager : public Manager<NumberManager> {
 public:
  // Element k shows the digit k.
  using Digits = std::array<ObjectPooler*, 10>;

  // More numbers than a glance takes in are noise: beyond this many the oldest, and most faded, gives way.
  static constexpr size_t kMostShown = 12;

  ObjectPooler* num_Back = nullptr;
  ObjectPooler* num_Back_heal = nullptr;
  ObjectPooler* num_Back_Plus = nullptr;
  ObjectPooler* num_Back_dot = nullptr;
  Digits num_o_Images{};  // damage
  Digits num_b_Images{};  // healing
  Digits num_a_Images{};  // gold and damage over time

  // Each returns the background, shown and drifting, for the caller to place. What is not a digit leaves a gap.
  // Damage is red when `enemy` dealt it, and white otherwise.
  Object& StringToImageNum(std::string_view num, int enemy);
  // Damage that the victim's own number already shows, quieter.
  Object& StringToImageNumEcho(std::string_view num);
  Object& StringToImageNumHeal(std::string_view num);
  Object& StringToImageNumPlus(std::string_view num);
  Object& StringToImageNumDot(std::string_view num);

  // Shows `amount` over `fighter`, from `spot`, so that numbers stand apart: until the fighter's last number of the
  // kind has risen a line, the amount is added to it; then a new one starts at the spot, or above the numbers that it
  // would cover. An echo stands beside the fighter's last damage. Returns the number that shows the amount.
  Object& showOver(const Object& fighter, NumberKind kind, int amount, Vec2 spot);

  // A gold number at a place, rising at the double pace of gold that is earned; over a fighter, it stacks as above.
  void showGold(int amount, Vec2 position, const Object* fighter = nullptr);

  // The part of the field that a number's digits cover.
  static Rect boxOf(const Object& number);

  struct Shown {
    Handle<Object> number;
    // Only compared, never followed.
    const Object* fighter = nullptr;
    NumberKind kind = NumberKind::Damage;
    int amount = 0;
    // Where it was placed: once it has risen a line from there, the fighter's next blow starts a number of its own.
    float placedAt = 0;
    // How many drifts carry it up: gold that is earned over a fighter rises at twice the pace of the rest.
    int pace = 1;
  };
  // The numbers on the field, the least recently shown or added to first.
  const std::vector<Shown>& shown();

 private:
  Object& make(NumberKind kind, std::string_view text, int amount);
  // A new number is to rise at `pace`, as a count of drifts.
  Object& stackOver(const Object& fighter, NumberKind kind, int amount, Vec2 spot, bool& added, int pace = 1);
  Object& refill(Shown& entry);
  // The fighter's number of the kind that has not yet risen a line.
  Shown* stackFor(const Object& fighter, NumberKind kind);
  Object* lastOver(const Object& fighter, NumberKind kind);
  // The number is the last shown; `added` when an amount was added to it.
  void standClear(Object& number, bool added);
  void makeRoom();

  static constexpr int kLifeSeconds = 1;

  std::vector<Shown> shown_;
};

}  // namespace vigil
