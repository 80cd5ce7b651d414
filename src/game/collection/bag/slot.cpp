/*
 * Makes numbered slots and puts cells into them. hold() sets the link both ways, the slot's
 * pointer and the cell's number, because a cell saves its values under that number.
 */
#include "game/collection/bag/slot.h"

#include <fmt/format.h>

#include "game/collection/bag/bag_cell.h"

namespace vigil {

Slot& Slot::make(const Template& slotTemplate, Object& parent, int id) {
  Object& made = slotTemplate();
  made.setParent(&parent);
  Slot& slot = made.add<Slot>();
  slot.id = id;
  return slot;
}

void Slot::hold(BagCell& held) {
  cell = &held;
  held.slot = id;
  Object& shown = held.object();
  shown.name = fmt::format("AbilityReceiveButton({})", id);
  if (shown.parent() != &object()) shown.setParent(&object());
  shown.setActive(true);
}

}  // namespace vigil
