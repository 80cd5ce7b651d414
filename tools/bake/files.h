// The baker's dealings with the disk: whole files, the cache, and the folder that it fills.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vigil::bake {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path);
// Whole or not at all, also when several bakers write the same file.
void writeBytes(const fs::path& path, std::string_view bytes);
std::string digest(std::string_view bytes);
// The files with that ending anywhere below a folder, sorted.
std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view ending);
// Runs job(0) to job(count - 1) on all cores. If any fail, throws once all have run, with a line for each.
void inParallel(size_t count, const std::function<void(size_t)>& job);

// Results by the digest of all that went into them. Any number of build trees may share one.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}
  std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

 private:
  fs::path folder_;
};

// The baked folder. It remembers what each file was made from, and makes it again only when that has changed.
class Output {
 public:
  Output(fs::path folder, fs::path stamps) : folder_(std::move(folder)), stamps_(std::move(stamps)) {}

  void update(const fs::path& name, const std::string& key, const std::function<std::string()>& make);
  void copy(const fs::path& source, const fs::path& name);
  // Deletes the files that this run has not asked for.
  void removeLeftovers();

 private:
  fs::path folder_, stamps_;
  std::mutex mutex_;
  std::set<fs::path> wanted_;
};

}  // namespace vigil::bake
