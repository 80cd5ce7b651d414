#pragma once

#include "game/collection/catalogue/item_database.h"
#include "platform/data.h"

namespace vigil {

// A table's entry that names a unit kind; any other number stops the start.
inline int readUnitKind(const Data& entry) { return entry.asInt(1, kUnitKinds); }

}  // namespace vigil
