// Short ways to the save store.
#pragma once

#include <algorithm>
#include <string>

#include "game/core/saturating.h"
#include "game/core/save/write_json.h"

namespace vigil {

// A saved count, brought into 0..`most` if it was damaged.
inline int loadCount(const std::string& key, int most = kLargestInt) {
  return std::clamp(WriteJson::instance->GetInt(key), 0, most);
}

inline void saveValue(const std::string& key, int value) { WriteJson::instance->SetInt(key, value); }

}  // namespace vigil
