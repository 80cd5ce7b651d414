/*
 * Runs SQL for many threads over one writing connection and a pool of read-only ones. A thread in
 * transact() queues its job; the first to find no commit under way takes the whole queue and runs
 * it in one transaction while the others sleep. read() borrows a connection and notes it in a
 * thread-local slot, by which query() and each() pick their connection. One mutex guards the
 * queue, another the idle readers, and neither is held while SQL runs.
 */
#include "cloud/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace vigil::cloud {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// Each reader has a cache of its own; what they read is also in the system's cache of the file.
constexpr const char* kReaderSettings = "PRAGMA cache_size = -512; PRAGMA query_only = 1;";

// The journal mode cannot change inside a transaction, so it is set before BEGIN. WAL lets readers
// go on beside the writer, and FULL syncs the log at each commit, on which transact() relies.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts(
    number INTEGER PRIMARY KEY AUTOINCREMENT,
    key_hash TEXT UNIQUE, email TEXT UNIQUE, password_hash TEXT);
  CREATE TABLE IF NOT EXISTS sessions(
    account INTEGER NOT NULL,
    token_hash TEXT NOT NULL UNIQUE, token_expires INTEGER NOT NULL,
    refresh_hash TEXT NOT NULL UNIQUE, refresh_expires INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(account);
  CREATE TABLE IF NOT EXISTS entries(
    path TEXT PRIMARY KEY, owner TEXT NOT NULL, size INTEGER NOT NULL, json TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS entries_by_owner ON entries(owner, size);
  COMMIT;
)";

// SQLite gives its journal the permissions of the main file.
void createForOwnerOnly(const std::filesystem::path& file) {
  // With O_EXCL an existing file is left as it is. A failure is passed over here, since opening
  // the database next reports a file that cannot be used.
  const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (descriptor >= 0) ::close(descriptor);
}

int bind(sqlite3_stmt* statement, int index, const Store::Argument& argument) {
  if (const auto* number = std::get_if<int64_t>(&argument)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  const auto text = std::get<std::string_view>(argument);
  // SQLITE_STATIC makes no copy, so the caller's text must outlive the steps. An empty view may
  // hold a null pointer, which SQLite would bind as NULL and a NOT NULL column would refuse.
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

// SQLite keeps statistics of its memory by default, under one lock that every allocation of every
// connection takes: with many readers at once, they wait more on it than they read.
void configureOnce() {
  // This setting is accepted only before SQLite is initialized, so it must come ahead of the first
  // open in the process.
  static std::once_flag configured;
  std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

// A connection with unfinalized statements refuses to close; Connection declares its statements
// after the database, so they are destroyed first.
void Store::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

void Store::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

thread_local Store::Reading Store::reading_;

Store::Store(const std::filesystem::path& file, uint64_t maxBytes) : file_(file), maxBytes_(maxBytes) {
  configureOnce();
  createForOwnerOnly(file);
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(file.c_str(), &opened);
  // SQLite can hand back a handle even when opening fails; it is owned before the check, which
  // reads the message from it and may throw.
  writer_.database.reset(opened);
  writer_.check(code);
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  writer_.check(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
}

void Store::Connection::check(int code) const {
  if (code != SQLITE_OK && code != SQLITE_DONE) {
    throw std::runtime_error(std::string("cloud storage: ") + sqlite3_errmsg(database.get()));
  }
}

void Store::Connection::each(const char* sql, std::initializer_list<Argument> arguments, const RowVisitor& visit) {
  // The key is the address of the literal, not its text. `visit` must not run the same literal on
  // this connection, as both would share one statement.
  auto& cached = statements[sql];
  if (!cached) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr));
    cached.reset(prepared);
  }
  sqlite3_stmt* statement = cached.get();
  int index = 0;
  for (const Argument& argument : arguments) check(bind(statement, ++index, argument));

  std::vector<std::string_view> columns(sqlite3_column_count(statement));
  while (sqlite3_step(statement) == SQLITE_ROW) {
    for (size_t column = 0; column < columns.size(); ++column) {
      const auto index = static_cast<int>(column);
      // The text is asked for before its length, because asking may convert the value: the integer
      // 42 becomes "42", of 2 bytes. NULL arrives as empty text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      columns[column] = text ? std::string_view(text, sqlite3_column_bytes(statement, index)) : "";
    }
    visit(columns);
  }
  check(sqlite3_reset(statement));  // Reports the error that ended the steps, if one did.
}

// Work given to transact() may run on another waiting thread, but there too it finds the writer.
Store::Connection& Store::current() { return reading_.store == this ? *reading_.connection : writer_; }

std::vector<Store::Row> Store::query(const char* sql, std::initializer_list<Argument> arguments) {
  std::vector<Row> rows;
  current().each(sql, arguments,
                 [&](std::span<const std::string_view> columns) { rows.emplace_back(columns.begin(), columns.end()); });
  return rows;
}

void Store::each(const char* sql, std::initializer_list<Argument> arguments, const RowVisitor& visit) {
  current().each(sql, arguments, visit);
}

std::unique_ptr<Store::Connection> Store::takeReader() {
  {
    const std::lock_guard lock(readersMutex_);
    if (!idleReaders_.empty()) {
      std::unique_ptr<Connection> reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
  }
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(file_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  auto reader = std::make_unique<Connection>(Connection{std::unique_ptr<sqlite3, Close>(opened)});
  reader->check(code);
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  reader->check(sqlite3_exec(opened, kReaderSettings, nullptr, nullptr, nullptr));
  return reader;
}

void Store::read(const std::function<void()>& work) {
  std::unique_ptr<Connection> reader = takeReader();
  reading_ = {this, reader.get()};
  std::exception_ptr error;
  try {
    // BEGIN alone fixes no snapshot; the first SELECT does, and later ones see the same state. It
    // yields no rows, so the empty visitor is not called.
    reader->each("BEGIN", {}, {});
    work();
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  // Ends the snapshot, so that the journal can be folded back into the file.
  sqlite3_exec(reader->database.get(), "COMMIT", nullptr, nullptr, nullptr);
  reading_ = {};
  {
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
  }
  if (error) std::rethrow_exception(error);
}

bool Store::full() {
  if (maxBytes_ == 0) return false;
  // Free pages are not counted, so deleting makes room though the file keeps its length: 100 pages
  // of 4096 bytes with 20 free count as 327680.
  const auto used = query(
      "SELECT (page_count - freelist_count) * page_size"
      " FROM pragma_page_count, pragma_freelist_count, pragma_page_size");
  return std::stoull(used.at(0)[0]) >= maxBytes_;
}

void Store::transact(const std::function<void()>& work) {
  Job job{work};
  std::unique_lock lock(mutex_);
  waiting_.push_back(&job);
  // A job that is not done while nobody commits is still in waiting_, so the thread that goes on
  // finds its own job in the batch it takes. The jobs live on their callers' stacks, which stay
  // until done is set.
  committed_.wait(lock, [&] { return job.done || !committing_; });
  if (!job.done) {
    // No other thread is committing, so this one does it for everybody who waits.
    committing_ = true;
    const std::vector<Job*> jobs = std::exchange(waiting_, {});
    lock.unlock();
    commitTogether(jobs);
    lock.lock();
    for (Job* finished : jobs) finished->done = true;
    committing_ = false;
    committed_.notify_all();
  }
  if (job.error) std::rethrow_exception(job.error);
}

void Store::commitTogether(const std::vector<Job*>& jobs) {
  try {
    query("BEGIN IMMEDIATE");
    for (Job* job : jobs) runAlone(*job);
    query("COMMIT");
  } catch (const std::exception&) {
    // The result is ignored, since the transaction may never have begun or already be undone.
    // Every job then gets the error, even one that ran well.
    sqlite3_exec(writer_.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    for (Job* job : jobs) job->error = std::current_exception();
  }
}

// ROLLBACK TO undoes the job but leaves its savepoint open, so RELEASE follows in both cases.
void Store::runAlone(Job& job) {
  query("SAVEPOINT job");
  try {
    job.work();
  } catch (const std::exception&) {
    if (sqlite3_get_autocommit(writer_.database.get())) throw;  // A full disk undoes the whole batch.
    job.error = std::current_exception();
    query("ROLLBACK TO job");
  }
  query("RELEASE job");
}

}  // namespace vigil::cloud
