// The service's SQLite file. Work from many threads is gathered into one transaction, so that a
// single flush to disk makes all of it durable, while each piece still succeeds or fails alone.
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

  // Runs one statement; only for the work handed to transact(). `sql` must be a literal.
  std::vector<Row> query(const char* sql, std::initializer_list<Argument> arguments = {});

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

  void check(int code) const;
  void commitTogether(const std::vector<Job*>& jobs);
  void runAlone(Job& job);

  const uint64_t maxBytes_;
  std::unique_ptr<sqlite3, Close> database_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;

  std::mutex mutex_;
  std::condition_variable committed_;
  std::vector<Job*> waiting_;
  bool committing_ = false;
};

}  // namespace vigil::cloud
