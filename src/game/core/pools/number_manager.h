// The numbers that rise over the field: one pooled glyph for each digit on a pooled background, gone after a second.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"

namespace vigil {

class ObjectPooler;

class NumberManager : public Manager<NumberManager> {
 public:
  // Element k shows the digit k.
  using Digits = std::array<ObjectPooler*, 10>;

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

  // A gold number at a place, rising at the double pace of gold that is earned.
  void showGold(int amount, Vec2 position);
};

}  // namespace vigil
