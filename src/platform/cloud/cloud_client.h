// The game's way to its account and to the JSON database behind it. The service runs either
// inside this process or on a server; the game cannot tell which.
//
// No call blocks. Requests are carried out in the order they were made, and their handlers run on
// the main loop, inside deliver(). The client outlives scenes: a component wraps its handlers with
// a CloudGuard, so that an answer that arrives after its end is dropped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cloud/protocol.h"
#include "platform/cloud/cloud_value.h"

namespace vigil {

struct CloudOptions {
  // Holds account.key and, for the embedded service, cloud.db.
  std::filesystem::path dataDirectory;
  // Empty: the embedded service. "off": no network. Otherwise the URL of a vigil-cloud.
  std::string endpoint;
  // Milliseconds since 1970. Called on the main loop only.
  std::function<int64_t()> clock;
  // Makes each deliver() wait for every pending answer, so that a scripted game replays exactly; but
  // not for one that a busy server has put off, whose wait is on `clock`.
  bool waitForAnswers = false;
};

struct CloudUser {
  std::string id;
  std::string displayName;
  std::string email;

  bool operator==(const CloudUser&) const = default;
};

// How a request ended.
struct CloudResult {
  std::string error;  // Empty when the request completed.
  CloudValue value;   // What a read or a listener found.
  int status = 0;     // Why the service refused the request; 0 when it completed or gave no answer.

  bool ok() const { return error.empty(); }
  bool tooLarge() const { return status == cloud::kTooLarge; }
  bool storeFull() const { return status == cloud::kInsufficientStorage; }
};

using CloudHandler = std::function<void(const CloudResult&)>;

// A listener stays registered for as long as this is held.
using CloudSubscription = std::shared_ptr<void>;

// Ties handlers to the life of the component that has it as a member.
class CloudGuard {
 public:
  CloudHandler operator()(CloudHandler handler) const {
    return [alive = std::weak_ptr(alive_), handler = std::move(handler)](const CloudResult& result) {
      if (!alive.expired()) handler(result);
    };
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class CloudClient {
 public:
  // Pairs of a path and the JSON text to store there.
  using Changes = std::vector<std::pair<std::string, std::string>>;
  // Turns the current value into the JSON text to store, or into nothing to leave it alone. It may
  // run several times and on another thread, so it must touch nothing but its own captures.
  using Transaction = std::function<std::optional<std::string>(const CloudValue&)>;

  // Stored in place of a value, it becomes the server's time in milliseconds since 1970.
  static constexpr const char* kServerTimestamp = R"({"$server":"time"})";

  virtual ~CloudClient() = default;

  // Runs the handlers of the answers that have arrived. Called at the start of each tick.
  virtual void deliver() = 0;

  // Whether the service is the embedded one, whose copy never leaves this device.
  virtual bool staysOnDevice() const = 0;

  // Proves who owns this device; the result's value is the ID token for signInWithIdToken().
  virtual void authenticatePlayer(CloudHandler done) = 0;

  // After a sign-in, currentUser() and the user listeners are up to date before `done` runs.
  virtual void signInWithIdToken(const std::string& idToken, CloudHandler done) = 0;
  virtual void signInWithEmail(const std::string& email, const std::string& password, CloudHandler done) = 0;
  virtual void createUser(const std::string& email, const std::string& password, CloudHandler done) = 0;
  virtual void signInAnonymously(CloudHandler done) = 0;
  virtual void signOut() = 0;
  virtual const std::optional<CloudUser>& currentUser() const = 0;
  [[nodiscard]] virtual CloudSubscription onUserChanged(std::function<void()> listener) = 0;

  // Paths are names joined by "/". A handler may be empty when the outcome does not matter.
  virtual void read(const std::string& path, CloudHandler done) = 0;
  virtual void write(const std::string& path, std::string json, CloudHandler done) = 0;
  // Stores all the changes, whose paths are relative to `path`, or none of them.
  virtual void update(const std::string& path, const Changes& changes, CloudHandler done) = 0;
  virtual void transact(const std::string& path, Transaction change, CloudHandler done) = 0;
  // A name for a new child, later in order than every name handed out before.
  virtual std::string pushKey() = 0;
  // Reports the value soon after this call and again after every change.
  [[nodiscard]] virtual CloudSubscription listen(const std::string& path, CloudHandler changed) = 0;
};

// Throws std::invalid_argument for an endpoint that is no URL or would expose credentials.
std::unique_ptr<CloudClient> makeCloudClient(const CloudOptions& options);

}  // namespace vigil
