// A value of the cloud database as it was read: absent, a scalar, a list or a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vigil {

struct CloudValue {
  std::string key;   // Its name in the record that holds it.
  std::string json;  // Compact JSON text; empty when absent.
  std::string text;  // A string's content, or the JSON text of any other scalar.
  std::vector<CloudValue> children;

  // Nothing when the text is not JSON or nests too deeply. Null is an absent value.
  static std::optional<CloudValue> parse(std::string_view json);
  // The JSON text of a string.
  static std::string quote(std::string_view text);

  bool exists() const { return !json.empty(); }
  bool isList() const { return json.starts_with('['); }
  bool isRecord() const { return json.starts_with('{'); }

  // The member of a record; an absent value when there is none.
  const CloudValue& child(std::string_view name) const;
  // The children by ascending value of one of their members, those without a number first.
  std::vector<CloudValue> orderedBy(std::string_view member) const;

  // A number, stored as such or as its text.
  std::optional<double> number() const;
  // The number without its fraction, limited to what the type holds exactly; 0 when it is none.
  int64_t toInt64() const;
  int toInt() const;
};

}  // namespace vigil
