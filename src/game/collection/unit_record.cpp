/*
 * Packs a unit's record into one decimal number, reads it back with a check on each digit, and
 * derives the Extra Stats bonuses and their texts. Saving and loading go through the same key and
 * the same form, since a bag record has one digit more than a member's. Loading yields no record
 * unless the whole number makes sense, so callers must handle that case.
 */
#include "game/collection/unit_record.h"

#include <fmt/format.h>

#include "game/collection/tiers.h"
#include "game/core/save/write_json.h"
#include "game/texts/placeholder.h"
#include "game/texts/text_table.h"
#include "platform/device.h"

namespace vigil {
namespace {

constexpr int kLargestExtraStat = 4;

std::string recordKey(RecordForm form, int owner) {
  return saveKey(form == RecordForm::Bag ? "Item_Split" : "Upgrade_Split", owner);
}

}  // namespace

// Tier 3 with Extra Stats 1, 0, 2, 0, 4, locked and with 2 sockets, packs to 31020412 for the bag
// and to 3102042 for a member, which has no lock digit.
int packRecord(const UnitRecord& record, RecordForm form) {
  int packed = record.tier;
  for (const int digit : record.RdAb) packed = packed * 10 + digit;
  if (form == RecordForm::Bag) packed = packed * 10 + record.locked;
  return packed * 10 + record.sockets;
}

// Digits come off the right-hand end, so the fields are read in the reverse of the order in which
// packRecord() writes them. A new field has to go into both.
std::optional<UnitRecord> unpackRecord(int packed, RecordForm form) {
  bool sound = true;
  const auto takeLastDigit = [&](int lowest, int highest) {
    const int digit = packed % 10;
    packed /= 10;
    sound = sound && digit >= lowest && digit <= highest;
    return digit;
  };

  UnitRecord record;
  record.sockets = takeLastDigit(1, kMostSockets);
  if (form == RecordForm::Bag) record.locked = takeLastDigit(0, 1) == 1;
  for (size_t i = record.RdAb.size(); i-- > 0;) record.RdAb[i] = takeLastDigit(0, kLargestExtraStat);
  record.tier = takeLastDigit(kLowestTier, kTopTier);
  // Digits left over mean a number that is too long; one that is too short has already failed,
  // because its tier reads as 0. A record read in the other form is therefore turned down as well.
  if (!sound || packed != 0) return std::nullopt;
  return record;
}

std::optional<UnitRecord> loadRecord(RecordForm form, int owner) {
  const std::string key = recordKey(form, owner);
  const int packed = WriteJson::instance->GetInt(key);
  const std::optional<UnitRecord> record = unpackRecord(packed, form);
  if (!record) logWarning(fmt::format("{} holds {}, which is no unit record; passed over", key, packed));
  return record;
}

void saveRecord(RecordForm form, int owner, const UnitRecord& record) {
  WriteJson::instance->SetInt(recordKey(form, owner), packRecord(record, form));
}

UnitRecord rollRecord(int tier, Random& random) {
  UnitRecord record{.tier = tier};
  for (int& digit : record.RdAb) digit = RandomPlusAbility(random);
  record.sockets = random.range(1, kMostSockets + 1);
  return record;
}

// The tier weighs differently on each stat. At tier 3 a digit of 2 gives 2 * 27 = 54 attack, 2 *
// 81 = 162 HP, 2 * 9 = 18 recovery and 2 * 4 = 8 of either speed.
void ExtraStats::setExtraStats(const std::array<int, 5>& digits, int tier) {
  RdAb = digits;
  attPlus = RdAb[0] * tier * tier * tier;
  hpPlus = RdAb[1] * tier * tier * tier * tier;
  hpRe = RdAb[2] * tier * tier;
  attSpeed = RdAb[3] * (tier + 1);
  moveSpeed = RdAb[4] * (tier + 1);
}

std::string ExtraStats::plusMarks() const {
  std::string marks = " ";
  for (const int digit : RdAb) {
    if (digit != 0) marks += " +";
  }
  return marks;
}

std::string ExtraStats::describeExtraStats(const TextArray& labels, std::string_view headingColor) const {
  std::string text = fmt::format("<color={}>{}</color>", headingColor, labels[0]);
  int label = 0;
  for (const int bonus : {attPlus, hpPlus, hpRe, attSpeed, moveSpeed}) {
    // Counted before the test for zero, so that a skipped bonus does not shift the labels of those
    // after it.
    ++label;
    if (bonus != 0) text += '\n' + besideLabel(labels[label], std::to_string(bonus));
  }
  return text;
}

}  // namespace vigil
