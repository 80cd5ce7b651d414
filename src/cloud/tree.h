// The JSON database. Each member of a player's folder is a row of its own, so that storing a time
// stamp does not rewrite the save beside it. Use it only inside its store's work: read() for
// reading, transact() for writing.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "cloud/location.h"
#include "cloud/store.h"

namespace vigil::cloud {

class Tree {
 public:
  explicit Tree(Store& store) : store_(store) {}

  // JSON text; "null" where nothing is stored.
  std::string read(const Location& location);
  // About as many bytes as read() would give, at least as many, found without reading the values.
  uint64_t sizeOf(const Location& location);
  // Null removes the value. Throws a Refusal when the value cannot go there.
  void write(const Location& location, const nlohmann::json& value);
  // What the owners hold together; the owner of the shared values is empty.
  int64_t bytesOf(const std::set<std::string>& owners);
  // Throws a Refusal when the owner holds more than is allowed.
  void checkQuota(const std::string& owner);

 private:
  std::string readEntry(const std::string& entry);
  std::string readFolder(const std::string& folder);
  void writeEntry(const std::string& entry, const std::string& owner, const nlohmann::json& value);
  void writeFolder(const Location& location, const nlohmann::json& value);

  Store& store_;
};

}  // namespace vigil::cloud
