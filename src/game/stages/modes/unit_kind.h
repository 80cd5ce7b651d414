#pragma once

#include "platform/data.h"

namespace vigil {

// A table's entry that names a unit kind; any other number stops the start.
inline int readUnitKind(const Data& entry) {
  constexpr int kLastKind = 94;
  return entry.asInt(1, kLastKind);
}

}  // namespace vigil
