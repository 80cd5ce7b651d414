/*
 * Reads and writes whole files, spreads jobs over threads, and skips work whose inputs are
 * unchanged. Cache::fetch finds results by key alone, while Output::update compares a key with the
 * stamp stored for that file. Each update also notes its file as wanted, so removeLeftovers must
 * come after all of them.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace vigil::bake {

std::string readBytes(const fs::path& path) {
  std::string bytes(fs::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()))) {
    throw std::runtime_error(path.string() + ": cannot be read");
  }
  return bytes;
}

void writeBytes(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The draft lies beside its target, so the rename stays within one file system and replaces the
  // file in one step. The random ending keeps concurrent writers apart.
  const fs::path draft = fmt::format("{}.{:x}", path.string(), g_random_int());
  // Flushed here so that a failed write shows before the rename, leaving the old file in place.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush()) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
  fs::rename(draft, path);
}

std::string digest(std::string_view bytes) {
  g_autofree char* text =
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return text;
}

std::vector<fs::path> filesBelow(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> files;
  // With an error code, a missing folder yields an empty list instead of an exception.
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

void inParallel(size_t count, const std::function<void(size_t)>& job) {
  std::vector<std::string> errors(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The shared counter hands each index to one worker, which alone writes that slot of `errors`,
    // so no lock is needed.
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Joins the threads; `errors` may not be read before this.
  workers.clear();
  std::erase(errors, "");
  if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
  if (fs::exists(folder_ / key)) return readBytes(folder_ / key);
  std::string bytes = make();
  writeBytes(folder_ / key, bytes);
  return bytes;
}

void Output::update(const fs::path& name, const std::string& key, const std::function<std::string()>& make) {
  {
    // The lock covers only the set, so make() can run in several threads at once.
    const std::lock_guard lock(mutex_);
    wanted_.insert(folder_ / name);
  }
  if (fs::exists(folder_ / name) && fs::exists(stamps_ / name) && readBytes(stamps_ / name) == key) return;
  // Removed first and written back last: a run that stops in between leaves no stamp, and the file
  // is made again.
  fs::remove(stamps_ / name);
  writeBytes(folder_ / name, make());
  writeBytes(stamps_ / name, key);
}

void Output::copy(const fs::path& source, const fs::path& name) {
  // Judged by time and size, so an unchanged source is not read.
  const auto changed = fs::last_write_time(source).time_since_epoch().count();
  update(name, fmt::format("{} {}", changed, fs::file_size(source)), [&] { return readBytes(source); });
}

void Output::removeLeftovers() {
  for (const fs::path& file : filesBelow(folder_, "")) {
    if (!wanted_.contains(file)) fs::remove(file);
  }
}

}  // namespace vigil::bake
