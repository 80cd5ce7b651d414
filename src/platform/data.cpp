/*
 * Gives checked access to a JSON document through small handles. Data::parse() puts the whole tree
 * into a shared constant Document, and each handle pairs that document with the address of one
 * node, so a handle keeps the tree alive and its address stays valid. Accessors check the node's
 * type before they read it, and a mismatch goes to fail(), which searches the tree for the node to
 * name its path in a DataError.
 */
#include "platform/data.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace vigil {
namespace {

using Json = nlohmann::ordered_json;

const Json& json(const void* value) { return *static_cast<const Json*>(value); }

// Values do not carry their paths, which only an error needs.
std::optional<std::string> pathTo(const Json& from, const Json& target) {
  // Compares addresses, not contents, so that equal values in different places are told apart.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& child : from.items()) {
    if (const auto rest = pathTo(child.value(), target)) {
      // The path is built from the inside out: for the 5 in {"a":[{"x":5}]} it grows from "" to
      // ".x", "[0].x" and ".a[0].x".
      return from.is_array() ? fmt::format("[{}]{}", child.key(), *rest) : fmt::format(".{}{}", child.key(), *rest);
    }
  }
  return std::nullopt;
}

}  // namespace

struct Data::Document {
  std::string name;
  Json root;
};

Data Data::parse(std::string_view text, std::string name) {
  try {
    // The name is copied, not moved, because the handler below still needs it.
    auto document = std::make_shared<const Document>(name, Json::parse(text));
    return {document, &document->root};
  } catch (const Json::exception& error) {
    const std::string_view reason = error.what();
    // Drops the library's bracketed error tag, which ends at the first space. Without a space,
    // npos + 1 wraps to 0 and the whole message stays.
    throw DataError(fmt::format("{}: {}", name, reason.substr(reason.find(' ') + 1)));
  }
}

Data Data::operator[](std::string_view key) const {
  if (!json(value_).is_object()) fail("expected an object");
  const auto member = json(value_).find(key);
  // The error carries the path of this object, as the missing member has no node to search for.
  if (member == json(value_).end()) fail(fmt::format("\"{}\" is missing", key));
  return {document_, &*member};
}

Data Data::at(size_t index) const {
  if (!isArray()) fail("expected a list");
  if (index >= size()) fail(fmt::format("expected at least {} entries", index + 1));
  return {document_, &json(value_)[index]};
}

// False for anything but an object, and true for a member that is null.
bool Data::has(std::string_view key) const { return json(value_).contains(key); }

size_t Data::size() const {
  if (!json(value_).is_structured()) fail("expected a list or an object");
  return json(value_).size();
}

std::vector<Data> Data::items() const {
  if (!isArray()) fail("expected a list");
  std::vector<Data> items;
  items.reserve(size());
  for (const Json& item : json(value_)) items.push_back({document_, &item});
  return items;
}

std::vector<std::pair<std::string, Data>> Data::members() const {
  if (!json(value_).is_object()) fail("expected an object");
  std::vector<std::pair<std::string, Data>> members;
  // ordered_json keeps the members in the order of the text, and so does this list.
  for (const auto& [key, value] : json(value_).get_ref<const Json::object_t&>()) {
    members.emplace_back(key, Data(document_, &value));
  }
  return members;
}

bool Data::isNull() const { return json(value_).is_null(); }
bool Data::isArray() const { return json(value_).is_array(); }
bool Data::isString() const { return json(value_).is_string(); }

int Data::asInt() const { return asInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int Data::asInt(int min, int max) const {
  // A number written with a fraction is refused even when it is whole, such as 3.0.
  if (!json(value_).is_number_integer()) fail("expected a whole number");
  // A double holds every int exactly, and a larger number such as 5000000000 fails the range check
  // instead of wrapping.
  const auto number = json(value_).get<double>();
  if (number < min || number > max) fail(fmt::format("{} is not between {} and {}", number, min, max));
  return int(number);
}

float Data::asFloat() const {
  if (!json(value_).is_number()) fail("expected a number");
  return json(value_).get<float>();
}

bool Data::asBool() const {
  if (!json(value_).is_boolean()) fail("expected true or false");
  return json(value_).get<bool>();
}

std::string Data::asString() const {
  if (!isString()) fail("expected a text");
  return json(value_).get<std::string>();
}

Vec2 Data::asVec2() const {
  // isArray() comes first because size() would fail on a scalar with a less specific message.
  if (!isArray() || size() != 2) fail("expected [x, y]");
  return {at(0).asFloat(), at(1).asFloat()};
}

Color Data::asColor() const {
  const auto color = parseColor(asString());
  if (!color) fail("expected #rrggbb or #rrggbbaa");
  return *color;
}

// The fallback stands in for an absent key only; a null or a value of the wrong type still throws.
int Data::intOr(std::string_view key, int fallback) const { return has(key) ? (*this)[key].asInt() : fallback; }
float Data::floatOr(std::string_view key, float fallback) const { return has(key) ? (*this)[key].asFloat() : fallback; }
bool Data::boolOr(std::string_view key, bool fallback) const { return has(key) ? (*this)[key].asBool() : fallback; }

std::string Data::stringOr(std::string_view key, std::string fallback) const {
  return has(key) ? (*this)[key].asString() : std::move(fallback);
}

void Data::fail(std::string_view reason) const {
  std::string path = pathTo(document_->root, json(value_)).value_or("");
  // The leading dot goes, so ".a[0].x" is reported as "a[0].x"; the root has an empty path and
  // gets no path part at all.
  if (path.starts_with('.')) path.erase(0, 1);
  throw DataError(fmt::format("{}: {}{}{}", document_->name, path, path.empty() ? "" : ": ", reason));
}

}  // namespace vigil
