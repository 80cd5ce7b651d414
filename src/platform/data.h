// A read-only view of one value in a JSON table. Whatever is missing or of the wrong type throws a DataError that
// names the file and the entry, so the code that loads a table needs no checks of its own.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace vigil {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Data {
 public:
  // `name` is what errors call the text.
  static Data parse(std::string_view text, std::string name);

  Data operator[](std::string_view key) const;
  Data at(size_t index) const;
  bool has(std::string_view key) const;
  size_t size() const;
  std::vector<Data> items() const;
  std::vector<std::pair<std::string, Data>> members() const;

  bool isNull() const;
  bool isArray() const;
  bool isString() const;

  int asInt() const;
  int asInt(int min, int max) const;
  float asFloat() const;
  bool asBool() const;
  std::string asString() const;
  Vec2 asVec2() const;
  Color asColor() const;

  // The member `key`, or `fallback` when there is none.
  int intOr(std::string_view key, int fallback) const;
  float floatOr(std::string_view key, float fallback) const;
  bool boolOr(std::string_view key, bool fallback) const;
  std::string stringOr(std::string_view key, std::string fallback) const;

  // Rejects this entry for a reason that only the caller can see.
  [[noreturn]] void fail(std::string_view reason) const;

 private:
  struct Document;
  Data(std::shared_ptr<const Document> document, const void* value) : document_(std::move(document)), value_(value) {}

  std::shared_ptr<const Document> document_;
  const void* value_;
};

}  // namespace vigil
