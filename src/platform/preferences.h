// The device's key-value store, where the game is saved. Reads and writes work on memory; commit() makes everything
// written since the last one durable in a single transaction.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vigil {

class Preferences {
 public:
  // What the player has to be told, once.
  enum class Problem { RestoredFromBackup, DamagedWithoutBackup, CannotWrite };

  // Throws when another game has the directory open.
  explicit Preferences(const std::filesystem::path& directory);
  ~Preferences();
  static std::filesystem::path fileIn(const std::filesystem::path& directory);

  int getInt(std::string_view key) const;
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  // Sorted.
  std::vector<std::string> keys() const;

  // Free when nothing changed. What cannot be written is kept and tried again later.
  void commit();
  // A commit that does not wait for the next retry. False when something is still unsaved.
  bool flush();
  std::optional<Problem> takeProblem();

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace vigil
