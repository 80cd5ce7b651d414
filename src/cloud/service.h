// The account and database service: one request in, one answer out. It trusts nothing in the
// request, may be called from many threads at once, and answers a write only when it is on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "cloud/accounts.h"
#include "cloud/protocol.h"
#include "cloud/store.h"
#include "cloud/tree.h"

namespace vigil::cloud {

// The system's clock, for callers that have no other.
int64_t systemTimeMs();

class Service {
 public:
  // Keeps its data in cloud.db in the directory. Once that holds `maxStoreBytes` (0: no limit), it
  // takes no new accounts and lets no value grow. Throws when the file cannot be used.
  explicit Service(const std::filesystem::path& directory, uint64_t maxStoreBytes = 0);

  // Never throws. `nowMs` is the server's time for this request.
  Response handle(const Request& request, int64_t nowMs);
  // About as many bytes as the body of a read's answer will hold, at least as many, found without
  // reading the values, so that a caller can make room before it asks handle(). 0 for a request
  // whose answer is small whatever is stored: a write, or one that is refused. Never throws.
  uint64_t answerBytes(const Request& request, int64_t nowMs);

  // The operator's write of "Version". Throws std::invalid_argument unless it is a decimal number.
  void setMinimumVersion(const std::string& version);

 private:
  Response handleAuth(const Request& request, std::string_view operation, int64_t nowMs);
  Session signIn(const Request& request, std::string_view operation, int64_t nowMs);
  Response read(const Request& request, std::string_view path, int64_t nowMs);
  Response write(const Request& request, std::string_view path, int64_t nowMs);

  Store store_;
  Accounts accounts_{store_};
  Tree tree_{store_};
};

}  // namespace vigil::cloud
