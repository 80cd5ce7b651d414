// What a player reached and when, and whether that is the pace that the game is meant to have.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <vector>

#include "playtest/field_dump.h"

namespace vigil {

enum class Milestone {
  FirstNight,  // won before the story cuts it short
  FirstGuardian,
  Level10,
  Level20,
  StageOne,  // won at the first try, as is the first boss
  Level30,
  BossOne,
  NightLost,
  LossOvercome,
  Level50,
  Rebirth,
  BestNightAgain,
  Count
};

class Diary {
 public:
  struct Sample {
    double time = 0;
    int level = 0, night = 0, losses = 0, stage = 0, boss = 0, gold = 0, diamonds = 0;
    FieldDump field;
  };

  // Only the first time counts.
  void note(Milestone milestone, double time);
  std::optional<double> when(Milestone milestone) const { return times_[size_t(milestone)]; }

  void printCurve(std::ostream& out) const;
  // False when a milestone is missing, early or late.
  bool printMilestones(std::ostream& out) const;
  bool isOnTime(Milestone milestone) const;

  std::vector<Sample> curve;
  int firstLifeBestNight = 0;
  // When the first life first got to that night.
  double firstLifeBestTime = 0;

 private:
  std::array<std::optional<double>, size_t(Milestone::Count)> times_;
};

}  // namespace vigil
