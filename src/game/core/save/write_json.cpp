/*
 * Keeps the game's ints both in the device preferences and in saveDatas_, which SetInt writes
 * together. Reads come from the preferences in an ordinary run, but from saveDatas_ once a cloud
 * copy has been applied. onCreate decides which, so it has to run before the first read or write.
 */
#include "game/core/save/write_json.h"

#include <charconv>

#include "platform/device.h"
#include "platform/preferences.h"

namespace vigil {
namespace {

constexpr std::string_view kCloudCopyWaits = "SeverLoad";
constexpr std::string_view kDeviceOnlyKeys[] = {kCloudCopyWaits,    "curSeverSaveSec", "curSeverLoadSec",
                                                "firstStartServer", "verFirst",        "first"};

}  // namespace

bool isDeviceOnlyKey(std::string_view key) { return std::ranges::count(kDeviceOnlyKeys, key) > 0; }

void WriteJson::onCreate() {
  const DeviceFacts& facts = device().facts;
  filePath = facts.dataPath + "SaveData.json";
  if (device().preferences.getInt(kCloudCopyWaits) == 1) applyCloudCopy();
  // Parsing stops at the first character that does not fit, so "1.2.3" gives 1.2. If nothing
  // parses, ver keeps its 0.
  std::from_chars(facts.appVersion.data(), facts.appVersion.data() + facts.appVersion.size(), ver);
}

// All of this falls into one tick and so into one transaction: a kill leaves either the old save or the new one.
void WriteJson::applyCloudCopy() {
  Preferences& preferences = device().preferences;
  // Cleared before the copy is read, so a copy that fromJson refuses is not tried again at the
  // next start.
  preferences.setInt(kCloudCopyWaits, 0);
  const std::optional<Serialization> copy = Serialization::fromJson(readFile(filePath).value_or(""));
  if (!copy) return;

  saveDataLoad = true;
  // Old keys go first; otherwise those missing from the copy would survive beside it.
  for (const std::string& key : preferences.keys()) {
    if (!isDeviceOnlyKey(key)) preferences.deleteKey(key);
  }
  for (const std::string& key : copy->keys()) {
    // The key comes from the copy's own list, so find has a value to dereference.
    if (!isDeviceOnlyKey(key)) SetInt(key, *copy->find(key));
  }
}

int WriteJson::GetInt(const std::string& id) {
  if (saveDataLoad) {
    // A key the copy lacked reads as 0. That 0 reaches the preferences but not saveDatas_, so
    // HasKey stays false for it in this run.
    const int value = saveDatas_.find(id).value_or(0);
    device().preferences.setInt(id, value);
    return value;
  }
  const int value = device().preferences.getInt(id);
  // Reading also records the key, which fixes its place in the upload order even if it was never
  // written.
  saveDatas_.set(id, value);
  return value;
}

void WriteJson::SetInt(const std::string& id, int amount) {
  device().preferences.setInt(id, amount);
  saveDatas_.set(id, amount);
}

bool WriteJson::HasKey(const std::string& id) const {
  return saveDataLoad ? saveDatas_.find(id).has_value() : device().preferences.hasKey(id);
}

std::string WriteJson::SaveJsonDB() const {
  const Preferences& preferences = device().preferences;
  // Keys used in this run come first, then the remaining preferences. Only the latter are filtered
  // here, so device-only keys must not pass through GetInt or SetInt.
  Serialization document = saveDatas_;
  for (const std::string& key : preferences.keys()) {
    if (!isDeviceOnlyKey(key) && !document.find(key)) document.set(key, preferences.getInt(key));
  }
  return document.toJson();
}

}  // namespace vigil
