// What makes one unit differ from others of its kind, and how that is packed into a single saved int, one decimal digit
// to a field: tier, five Extra Stats, the lock (in the bag only) and the number of gem sockets.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace vigil {

class Random;
class TextArray;

inline constexpr int kMostSockets = 4;

struct UnitRecord {
  int tier = 1;
  std::array<int, 5> RdAb{};  // Extra Stats digits: attack, HP, recovery, attack speed, move speed
  bool locked = false;
  int sockets = 1;

  bool operator==(const UnitRecord&) const = default;
};

enum class RecordForm { Bag, Member };

int packRecord(const UnitRecord& record, RecordForm form);
// None when the number is too short, too long or holds a digit out of range.
std::optional<UnitRecord> unpackRecord(int packed, RecordForm form);
// The record of a bag slot, or of the member of a unit kind. A damaged one is logged and reads as none.
std::optional<UnitRecord> loadRecord(RecordForm form, int owner);
void saveRecord(RecordForm form, int owner, const UnitRecord& record);
// Draws the Extra Stats and the sockets of a new unit.
UnitRecord rollRecord(int tier, Random& random);

// The Extra Stats digits of a unit and the bonuses that they give at its tier.
struct ExtraStats {
  std::array<int, 5> RdAb{};
  int attPlus = 0, hpPlus = 0, hpRe = 0, attSpeed = 0, moveSpeed = 0;

  void setExtraStats(const std::array<int, 5>& digits, int tier);
  // A blank, then " +" for each Extra Stat that the unit has.
  std::string plusMarks() const;
  // The heading in the given markup colour, then a line for each bonus.
  std::string describeExtraStats(const TextArray& labels, std::string_view headingColor = "#FFFB69FF") const;
};

}  // namespace vigil
