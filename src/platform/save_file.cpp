/*
 * Keeps integers by key in an SQLite table. Reading uses a connection that leaves the file alone,
 * and yields either the complete set of values or none. A new file is built as a draft and then
 * renamed into place, while later changes go through a connection that stays open, one transaction
 * to a call. Failures travel as a null database, a null statement or false, and SQLite's errors
 * never become exceptions here.
 */
#include "platform/save_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace vigil {
namespace {

namespace fs = std::filesystem;
using Database = std::shared_ptr<sqlite3>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database open(const std::string& name, int flags, const char* fileSystem = nullptr) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &handle, flags, fileSystem);
  // SQLite usually hands back a handle even when opening fails, so it is owned before the result
  // is looked at.
  const Database database(handle, sqlite3_close);
  return result == SQLITE_OK ? database : nullptr;
}

bool run(const Database& database, const char* sql) {
  // A null database counts as a failure, so callers can pass on what open() returned without a
  // check.
  return database && sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement prepare(const Database& database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // On an error the statement stays null, which the callers test for.
  sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string textOf(const Statement& row) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
  // Taking the length from SQLite keeps a key whole even if it contains a zero byte.
  return text ? std::string(text, size_t(sqlite3_column_bytes(row.get(), 0))) : "";
}

fs::path journalOf(fs::path path) { return path += "-wal"; }

// Neither way creates or changes a file, so both work on a full or read-only disk and leave damage as it was found.
Database openUntouched(const fs::path& path) {
  std::error_code error;
  // Committed changes may still be only in the journal, and an immutable connection would ignore
  // them, so a file with a journal is opened in the ordinary way.
  if (fs::exists(journalOf(path), error) && !fs::is_empty(path, error)) {
    const Database database = open(path, SQLITE_OPEN_READONLY, "unix-none");
    // In exclusive mode SQLite keeps the journal's index in its own memory instead of creating a
    // shared file beside the save. It has to be set before the first read.
    if (!run(database, "PRAGMA locking_mode = EXCLUSIVE")) return nullptr;
    // Closing the last connection would otherwise fold the journal into the file and delete it.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return database;
  }
  std::string uri = "file:";
  // Every byte is escaped, "a" as %61, so that a "?", "#" or "%" in the path is not read as part
  // of the URI's syntax.
  for (const unsigned char letter : path.string()) uri += fmt::format("%{:02x}", letter);
  return open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool isIntact(const Database& database) {
  // The check stops at the first problem; a sound file gives the single row "ok".
  const Statement check = prepare(database, "PRAGMA integrity_check(1)");
  return check && sqlite3_step(check.get()) == SQLITE_ROW && textOf(check) == "ok";
}

bool storeKeys(const Database& database, const SavedValues& values, const SavedKeys& keys) {
  const Statement put = prepare(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  const Statement erase = prepare(database, "DELETE FROM preferences WHERE key = ?");
  if (!put || !erase) return false;
  for (const std::string& key : keys) {
    const auto value = values.find(key);
    // A changed key that has no value any more was deleted, so its row goes.
    sqlite3_stmt* statement = value == values.end() ? erase.get() : put.get();
    // SQLite does not copy the key here. That works because the string in `keys` stays put until
    // the statement has run.
    sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (value != values.end()) sqlite3_bind_int(statement, 2, value->second);
    if (sqlite3_step(statement) != SQLITE_DONE) return false;
    // A statement must be reset before the next key can be bound to it.
    sqlite3_reset(statement);
  }
  return true;
}

bool store(const Database& database, const SavedValues& values, const SavedKeys& keys) {
  // Takes the write lock at the start, so a competing writer shows up before any row is touched.
  // By the time of the rollback, storeKeys has already released its statements.
  if (run(database, "BEGIN IMMEDIATE") && storeKeys(database, values, keys) && run(database, "COMMIT")) return true;
  run(database, "ROLLBACK");
  return false;
}

bool fillNewFile(const fs::path& path, const SavedValues& values) {
  SavedKeys keys;
  for (const auto& entry : values) keys.insert(entry.first);
  const Database database = open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // With no journal a failure cannot be rolled back, so this is only for a draft that can be
  // thrown away. The switch to WAL comes after the commit, as the mode cannot change inside a
  // transaction.
  return run(database,
             "PRAGMA journal_mode = OFF; BEGIN;"
             "CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID") &&
         storeKeys(database, values, keys) && run(database, "COMMIT; PRAGMA journal_mode = WAL");
}

}  // namespace

std::optional<SavedValues> SaveFile::read(const fs::path& path) {
  const Database database = openUntouched(path);
  if (!database || !isIntact(database)) return std::nullopt;
  const Statement row = prepare(database, "SELECT key, value FROM preferences");
  if (!row) return std::nullopt;
  SavedValues values;
  int result;
  while ((result = sqlite3_step(row.get())) == SQLITE_ROW) {
    // SQLite can store text in a column declared INTEGER, so each value's type is checked. One bad
    // row rejects the whole file.
    if (sqlite3_column_type(row.get(), 1) != SQLITE_INTEGER) return std::nullopt;
    const int64_t value = sqlite3_column_int64(row.get(), 1);
    if (!std::in_range<int>(value)) return std::nullopt;
    values.emplace(textOf(row), int(value));
  }
  // The loop also ends on an error, and half the values must not pass for all of them.
  if (result != SQLITE_DONE) return std::nullopt;
  return values;
}

bool SaveFile::create(const fs::path& path, const SavedValues& values) {
  const fs::path draft = path.string() + ".new";
  std::error_code error;
  // A draft left by an interrupted attempt already has the table, and creating it again would
  // fail.
  fs::remove(draft, error);
  if (!fillNewFile(draft, values)) {
    fs::remove(draft, error);
    return false;
  }
  // A journal left by an earlier file of this name would be played back into the new one.
  fs::remove(journalOf(path), error);
  // Removing a journal that does not exist is no error, but if one cannot be removed the old file
  // stays in place.
  if (!error) fs::rename(draft, path, error);
  return !error;
}

bool SaveFile::setAside(const fs::path& path) {
  std::error_code error;
  fs::path place;
  int number = 0;
  do {
    // Counts up to the first free name, so earlier damaged files are kept: save.db becomes
    // save.damaged-1.db, then save.damaged-2.db.
    place = path.parent_path() / fmt::format("{}.damaged-{}.db", path.stem().string(), ++number);
  } while (fs::exists(place, error));
  fs::rename(path, place, error);
  if (error) return false;
  // The journal follows under the matching name, so that it still belongs to its file. There may
  // be none, so the result is not checked.
  fs::rename(journalOf(path), journalOf(place), error);
  return true;
}

SaveFile::SaveFile(const fs::path& path) : database_(open(path, SQLITE_OPEN_READWRITE)) {
  // If this fails the object still exists, but with a null database, and each write() returns
  // false.
  if (!run(database_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL")) database_.reset();
}

bool SaveFile::write(const SavedValues& values, const SavedKeys& changed) { return store(database_, values, changed); }

}  // namespace vigil
