/*
 * Converts between the JSON save text and an in-memory dictionary of ints. An index into keys_ and
 * values_ names one pair, and positions_ maps each key to that index. Entries are added only
 * through set, which fromJson uses too, so the three members stay in step.
 */
#include "game/core/save/serialization.h"

#include <nlohmann/json.hpp>

#include "game/core/saturating.h"

namespace vigil {
namespace {

using nlohmann::json;

// Fractions fail the first test, even 5.0. A whole number that saturate would change is refused
// rather than clamped.
bool fitsInt(const json& value) {
  return value.is_number_integer() && value.get<double>() == saturate(value.get<double>());
}

// contains is false for anything but an object, so failed parses and top-level arrays end here
// too. It must come before the const [], which requires the key to exist.
bool hasList(const json& document, const char* name) { return document.contains(name) && document[name].is_array(); }

}  // namespace

std::optional<Serialization> Serialization::fromJson(std::string_view text) {
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!hasList(document, "keys") || !hasList(document, "values")) return std::nullopt;
  const json& keys = document["keys"];
  const json& values = document["values"];

  Serialization loaded;
  for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
    if (!keys[i].is_string() || !fitsInt(values[i])) return std::nullopt;
    const auto& key = keys[i].get_ref<const std::string&>();
    // set would silently overwrite the earlier value, so a repeat has to be caught before it.
    if (loaded.find(key)) return std::nullopt;
    loaded.set(key, values[i].get<int>());
  }
  return loaded;
}

std::string Serialization::toJson() const {
  const json document = {{"keys", keys_}, {"values", values_}};
  // Invalid UTF-8 in a key becomes the replacement character; the default handler would throw.
  return document.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

void Serialization::set(const std::string& key, int value) {
  // The size before the push is the index the new key will get: the third key gets 2. A known key
  // keeps its place and only its value changes.
  const auto [entry, added] = positions_.try_emplace(key, keys_.size());
  if (added) {
    keys_.push_back(key);
    values_.push_back(value);
  } else {
    values_[entry->second] = value;
  }
}

std::optional<int> Serialization::find(const std::string& key) const {
  const auto entry = positions_.find(key);
  if (entry == positions_.end()) return std::nullopt;
  return values_[entry->second];
}

}  // namespace vigil
