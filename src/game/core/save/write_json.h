// The save store: every lasting value of the game is an int under a string key. A value goes to the device's
// preferences as it changes, so nothing is left to save at a pause or a quit. The store also remembers the order in
// which this run first used the keys, which is their order in the cloud copy.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "game/core/save/serialization.h"

namespace vigil {

// saveKey("MainLevel", 3) is "MainLevel3".
inline std::string saveKey(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

// Such a key goes to the preferences directly. It is never uploaded, and a cloud copy never replaces it.
bool isDeviceOnlyKey(std::string_view key);

class WriteJson : public Manager<WriteJson> {
 public:
  // The carrier file, which holds a downloaded copy across the restart that applies it.
  std::string filePath;
  // This run began by applying a cloud copy.
  bool saveDataLoad = false;
  // The app's version as a number; 0 when it is none.
  float ver = 0;
  bool betafirstLoad = false;

  // 0 for a key that was never written.
  int GetInt(const std::string& id);
  void SetInt(const std::string& id, int amount);
  bool HasKey(const std::string& id) const;
  // The save document of all the game's keys.
  std::string SaveJsonDB() const;

  void onCreate() override;

 private:
  void applyCloudCopy();

  Serialization saveDatas_;
};

}  // namespace vigil
