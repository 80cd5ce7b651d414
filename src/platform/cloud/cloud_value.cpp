/*
 * Turns JSON text into a tree of self-contained values and reads that tree. parse() copies the
 * parser's result node by node through convert(), so nothing points into it afterwards. Numbers
 * are read from the text on demand: toInt() narrows toInt64(), which clamps number(), and
 * orderedBy() sorts by number() as well.
 */
#include "platform/cloud/cloud_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "cloud/json_text.h"

namespace vigil {
namespace {

// Room for the deepest value the service accepts under the longest path it accepts.
constexpr int kMaxDepth = 32;
// Whole numbers up to here survive the trip through a double.
constexpr double kLargestExact = 9007199254740992.0;

CloudValue convert(const std::string& key, const nlohmann::json& source) {
  CloudValue value;
  value.key = key;
  // A null keeps its key and its place among the children, but exists() is false for it.
  if (source.is_null()) return value;
  value.json = source.dump();
  if (source.is_structured()) {
    value.children.reserve(source.size());
    // A list's children get their indexes as keys: in {"a":[5]}, the 5 has the key "0".
    for (const auto& [name, child] : source.items()) value.children.push_back(convert(name, child));
  } else {
    value.text = source.is_string() ? source.get<std::string>() : value.json;
  }
  return value;
}

}  // namespace

std::optional<CloudValue> CloudValue::parse(std::string_view json) {
  const nlohmann::json parsed = cloud::parseJson(json, kMaxDepth);
  if (parsed.is_discarded()) return std::nullopt;
  return convert("", parsed);
}

std::string CloudValue::quote(std::string_view text) {
  // Invalid UTF-8 becomes a replacement character here; the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const CloudValue& CloudValue::child(std::string_view name) const {
  static const CloudValue absent;
  const auto found = std::ranges::find(children, name, &CloudValue::key);
  return found == children.end() ? absent : *found;
}

std::vector<CloudValue> CloudValue::orderedBy(std::string_view member) const {
  std::vector<CloudValue> ordered = children;
  // An empty optional sorts before every number, and ties keep their order.
  std::ranges::stable_sort(ordered, {}, [&](const CloudValue& entry) { return entry.child(member).number(); });
  return ordered;
}

std::optional<double> CloudValue::number() const {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // "12" is a number but "12abc" is not; from_chars also accepts "inf" and "nan", which are
  // refused here.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

int64_t CloudValue::toInt64() const {
  // Clamped before the cast, which is undefined for a double out of range.
  return static_cast<int64_t>(std::clamp(number().value_or(0), -kLargestExact, kLargestExact));
}

int CloudValue::toInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(toInt64(), Limits::min(), Limits::max()));
}

}  // namespace vigil
