/*
 * Keeps the gems in a member's sockets, on the card and in the save. A placed gem starts
 * unconfirmed; SaveJewelSlot() confirms and stores it, and LoadJewelSlot() brings it back as
 * confirmed. gemGrades() sums the sockets for the card's figures and passes over unconfirmed gems
 * unless asked for them.
 */
#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/core/save/write_json.h"

namespace vigil {
namespace {

// Keys go by unit kind, not by card: socket 0 of kind 7 is Jewel_Slot_ID_0_7. This works because
// the roster holds at most one member of a kind.
std::string kindKey(int socket, int unit) { return fmt::format("Jewel_Slot_ID_{}_{}", socket, unit); }
std::string gradeKey(int socket, int unit) { return fmt::format("Jewel_Slot_Rate_{}_{}", socket, unit); }

void saveSocket(int socket, int unit, const UpgradeData::JewelABClass& content) {
  WriteJson::instance->SetInt(kindKey(socket, unit), content.jewelId);
  WriteJson::instance->SetInt(gradeKey(socket, unit), content.jewelRate);
}

UpgradeData::JewelABClass loadSocket(int socket, int unit) {
  WriteJson& save = *WriteJson::instance;
  const int kind = save.GetInt(kindKey(socket, unit));
  const auto gem =
      kind == 0 ? std::nullopt : JewelManger::instance->describe(kind, save.GetInt(gradeKey(socket, unit)));
  // A stored kind of 0, or one that describe() does not know, gives an empty socket.
  if (!gem) return {};
  UpgradeData::JewelABClass content = UpgradeData::JewelABClass::holding(*gem);
  content.saved = true;
  return content;
}

}  // namespace

// The last field is left at its default, so the gem starts out unconfirmed.
UpgradeData::JewelABClass UpgradeData::JewelABClass::holding(const JewelClass& gem) {
  return {gem.jewelImage, gem.ID, gem.rate, gem.effect()};
}

void UpgradeData::showSockets(const std::array<Object*, kMostSockets>& frames,
                              const std::array<Image*, kMostSockets>& pictures) const {
  for (int socket = 0; socket < kMostSockets; ++socket) {
    frames[socket]->setActive(socket < jewelSlotNum);
    pictures[socket]->sprite = jewelOptions[socket].jewelImage;
  }
}

void UpgradeData::JewelSlotSet() const { showSockets(jewelSlots, jewelsImage); }

void UpgradeData::LoadJewelSlot() {
  for (int socket = 0; socket < jewelSlotNum; ++socket) jewelOptions[socket] = loadSocket(socket, id);
  JewelSlotSet();
}

void UpgradeData::SaveJewelSlot() {
  for (int socket = 0; socket < jewelSlotNum; ++socket) {
    // Empty sockets are skipped, so their stored entries stay as they are. Filled ones are marked
    // before the refresh below, or its figures would miss the new gems.
    if (jewelOptions[socket].jewelId == 0) continue;
    jewelOptions[socket].saved = true;
    saveSocket(socket, id, jewelOptions[socket]);
  }
  JewelSlotSet();
  // Gems are placed, not bought: like the hero's gear, they change the figures and heal no one.
  refresh(Health::Keep);
}

// Writes zeros over the stored gems, so that a later member of this kind does not inherit them.
// The figures are not refreshed; RemoveItem() calls this shortly before it destroys the card.
void UpgradeData::ResetJewelSlot() {
  jewelOptions = {};
  for (int socket = 0; socket < jewelSlotNum; ++socket) saveSocket(socket, id, {});
}

// Grades of one kind add up: confirmed gems of 3 and 2 give 5. If the second is unconfirmed, the
// sum is 3, or 5 with withUnconfirmed.
int UpgradeData::gemGrades(int kind, bool withUnconfirmed) const {
  int sum = 0;
  for (const JewelABClass& socket : jewelOptions) {
    if (socket.jewelId == kind && (socket.saved || withUnconfirmed)) sum += socket.jewelRate;
  }
  return sum;
}

void UpgradeData::UpdateAllJewelOption() {
  jewelDrain = gemGrades(gem::kLifesteal);
  jewelAVD = gemGrades(gem::kDodge);
  jewelCritical = gemGrades(gem::kCritical);
  jewelAttRange = gemGrades(gem::kRange);
}

}  // namespace vigil
