#include "platform/preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/device.h"
#include "platform/save_file.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

// Five seconds of ticks.
constexpr int kCommitsBetweenRetries = 250;
// Twice the length to which the journal grows, 1000 pages of 4 KiB, before it is folded into the save.
constexpr off_t kRoomToSave = off_t{8} << 20;

// Locks the directory itself, which needs no write access, and which the system unlocks however the game ends.
class DirectoryLock {
 public:
  explicit DirectoryLock(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    handle_ = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle_ < 0) {
      throw std::runtime_error(fmt::format("cannot use {} as the data directory: {}", directory.string(),
                                           error ? error.message() : std::strerror(errno)));
    }
    if (flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(handle_);
      throw std::runtime_error(fmt::format("another game is already running on {}", directory.string()));
    }
  }
  DirectoryLock(const DirectoryLock&) = delete;
  ~DirectoryLock() { close(handle_); }

 private:
  int handle_;
};

bool isThere(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// Whether the disk has room for the save to go on growing: a write that succeeds may only have used room that a
// failed one gave back.
bool hasRoomToSave(const fs::path& directory) {
  const fs::path probe = directory / "save.room";
  const int handle = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (handle < 0) return false;
  const bool room = fallocate(handle, 0, 0, kRoomToSave) == 0;
  const bool unknown = !room && errno == EOPNOTSUPP;
  close(handle);
  unlink(probe.c_str());
  std::error_code error;
  return room || (unknown && fs::space(directory, error).available >= uintmax_t(kRoomToSave));
}

}  // namespace

struct Preferences::Store {
  explicit Store(const fs::path& directory)
      : lock(directory),
        directory(fs::absolute(directory)),
        path(fileIn(directory)),
        backup(fs::absolute(directory / "save.backup.db")) {}

  void load();
  void recover();
  bool write();
  void wrote();
  void failed();
  void lookForRoom();

  DirectoryLock lock;
  fs::path directory, path, backup;
  SavedValues values;
  SavedKeys changed;
  std::optional<SaveFile> file;
  bool damagedInPlace = false;  // nothing may be written until the damaged file has been set aside
  bool failing = false;
  int commitsUntilRetry = 0;
  bool full = false;  // the player has been told, and the disk has not had room since
  int commitsUntilRoomCheck = 0;
  std::deque<Problem> problems;
};

void Preferences::Store::load() {
  if (auto saved = SaveFile::read(path)) {
    values = std::move(*saved);
    if (!SaveFile::create(backup, values)) logWarning("The copy of the save could not be made.");
  } else if (isThere(path) || isThere(backup)) {
    recover();
  }
}

void Preferences::Store::recover() {
  damagedInPlace = isThere(path);
  if (auto saved = SaveFile::read(backup)) {
    values = std::move(*saved);
    problems.push_back(Problem::RestoredFromBackup);
  } else {
    if (isThere(backup)) SaveFile::setAside(backup);
    problems.push_back(Problem::DamagedWithoutBackup);
  }
  logWarning("The save could not be read.");
  write();
}

bool Preferences::Store::write() {
  if (damagedInPlace && !SaveFile::setAside(path)) return false;
  damagedInPlace = false;
  if (!file) {
    if (!isThere(path) && !SaveFile::create(path, values)) return false;
    file.emplace(path);
  }
  if (file->write(values, changed)) return true;
  file.reset();
  return false;
}

// The player is told once each time the disk fills.
void Preferences::Store::failed() {
  commitsUntilRetry = kCommitsBetweenRetries;
  if (std::exchange(failing, true)) return;
  logWarning("The save could not be written.");
  if (!std::exchange(full, true)) problems.push_back(Problem::CannotWrite);
}

void Preferences::Store::wrote() {
  changed.clear();
  failing = false;
}

// Until then, a failure is part of the same filling.
void Preferences::Store::lookForRoom() {
  if (!full || --commitsUntilRoomCheck > 0) return;
  commitsUntilRoomCheck = kCommitsBetweenRetries;
  full = !hasRoomToSave(directory);
}

Preferences::Preferences(const fs::path& directory) : store_(std::make_unique<Store>(directory)) { store_->load(); }

Preferences::~Preferences() = default;

fs::path Preferences::fileIn(const fs::path& directory) { return fs::absolute(directory / "save.db"); }

int Preferences::getInt(std::string_view key) const {
  const auto entry = store_->values.find(key);
  return entry == store_->values.end() ? 0 : entry->second;
}

void Preferences::setInt(std::string_view key, int value) {
  const auto entry = store_->values.find(key);
  if (entry == store_->values.end()) {
    store_->values.emplace(key, value);
  } else if (std::exchange(entry->second, value) == value) {
    return;
  }
  store_->changed.emplace(key);
}

bool Preferences::hasKey(std::string_view key) const { return store_->values.contains(key); }

void Preferences::deleteKey(std::string_view key) {
  if (store_->values.erase(std::string(key))) store_->changed.emplace(key);
}

void Preferences::deleteAll() {
  for (const std::string& key : keys()) deleteKey(key);
}

std::vector<std::string> Preferences::keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : store_->values) keys.push_back(entry.first);
  return keys;
}

void Preferences::commit() {
  if (!store_->failing) {
    store_->lookForRoom();
  } else if (--store_->commitsUntilRetry > 0) {
    return;
  }
  flush();
}

bool Preferences::flush() {
  Store& store = *store_;
  if (store.changed.empty()) return true;
  if (store.write()) {
    store.wrote();
    return true;
  }
  store.failed();
  return false;
}

std::optional<Preferences::Problem> Preferences::takeProblem() {
  if (store_->problems.empty()) return std::nullopt;
  const Problem problem = store_->problems.front();
  store_->problems.pop_front();
  return problem;
}

}  // namespace vigil
