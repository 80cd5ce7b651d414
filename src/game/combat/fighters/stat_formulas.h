// How strong monsters and soul units are, from where the party is.
#pragma once

#include "game/combat/fighters/spawning.h"

namespace vigil {

struct FighterStats {
  int attackMin = 0, attackMax = 0, maxHp = 0;

  bool operator==(const FighterStats&) const = default;
};

struct Battleground {
  enum class Mode { FieldStage, BossLevel, Defence };

  Mode mode = Mode::FieldStage;
  // It has monsters of its own in every mode.
  bool fairyTown = false;
  // Of the field stage or the boss level.
  int grade = 0, stage = 0;
  int night = 0;
};

FighterStats monsterStats(const Battleground& ground, Boss rank);
FighterStats soulUnitStats(const Battleground& ground);
// Of a bat nest or a red crystal.
int spawnerTargetHp(int night);

}  // namespace vigil
