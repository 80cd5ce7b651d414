// The service's SQLite file. Work from many threads is gathered into one transaction, so that a
// single flush to disk makes all of it durable, while each piece still succeeds or fails alone.
// Reads go beside it, each on a connection of its own, and wait for no write.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vigil::cloud {

class Store {
 public:
  using Argument = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  // Opens or creates the file, which is full once it holds `maxBytes` (0: never). Throws
  // std::runtime_error when it cannot be used.
  explicit Store(const std::filesystem::path& file, uint64_t maxBytes = 0);

  // Returns once what `work` changed is on disk. If it throws, nothing has changed.
  void transact(const std::function<void()>& work);

  // Runs `work`, which only reads, on a connection that sees what was committed when it began, at
  // once, beside the writes and the other reads. What it throws is passed on.
  void read(const std::function<void()>& work);

  // Runs one statement; only for the work handed to transact() or read(). `sql` must be a literal.
  std::vector<Row> query(const char* sql, std::initializer_list<Argument> arguments = {});
  // The same, handing each row to `visit` where SQLite holds it, valid only during the call, so that
  // a large value is not copied on its way.
  using RowVisitor = std::function<void(std::span<const std::string_view> columns)>;
  void each(const char* sql, std::initializer_list<Argument> arguments, const RowVisitor& visit);

  // Whether it holds its maximum or more: the pages in use, what the work so far has added included.
  // Only for the work handed to transact().
  bool full();

 private:
  struct Job {
    const std::function<void()>& work;
    std::exception_ptr error{};
    bool done = false;
  };
  struct Close {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  struct Connection {
    std::unique_ptr<sqlite3, Close> database;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements{};

    void check(int code) const;
    void each(const char* sql, std::initializer_list<Argument> arguments, const RowVisitor& visit);
  };
  Connection& current();

  void commitTogether(const std::vector<Job*>& jobs);
  void runAlone(Job& job);
  std::unique_ptr<Connection> takeReader();

  // The connection that read() runs its work on, on the thread that it runs on.
  struct Reading {
    const Store* store = nullptr;
    Connection* connection = nullptr;
  };
  static thread_local Reading reading_;

  const std::filesystem::path file_;
  const uint64_t maxBytes_;
  Connection writer_;

  std::mutex readersMutex_;
  std::vector<std::unique_ptr<Connection>> idleReaders_;

  std::mutex mutex_;
  std::condition_variable committed_;
  std::vector<Job*> waiting_;
  bool committing_ = false;
};

}  // namespace vigil::cloud
