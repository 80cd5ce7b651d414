// The SQLite file beneath the preferences: one table of keys and whole numbers.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace vigil {

using SavedValues = std::map<std::string, int, std::less<>>;
using SavedKeys = std::set<std::string, std::less<>>;

class SaveFile {
 public:
  // None when the file is absent or damaged. Changes nothing on the disk.
  static std::optional<SavedValues> read(const std::filesystem::path& path);
  // Makes or replaces the file, whole or not at all.
  static bool create(const std::filesystem::path& path, const SavedValues& values);
  // Renames a damaged file, with its journal, to a name that is not yet taken.
  static bool setAside(const std::filesystem::path& path);

  explicit SaveFile(const std::filesystem::path& path);
  // One transaction. A changed key that is not among the values is deleted.
  bool write(const SavedValues& values, const SavedKeys& changed);

 private:
  std::shared_ptr<sqlite3> database_;
};

}  // namespace vigil
