// One connection of the server: it reads its requests as the bytes arrive, hands each whole one to
// a worker, and sends the answer as the peer takes it, then waits for the next request. The event
// loop runs on a thread for each core; a connection's own state changes on its loop's thread alone,
// and the server's table of connections under a lock of its own.
#pragma once

#include <array>
#include <atomic>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cloud/connection_table.h"
#include "cloud/fair_workers.h"
#include "cloud/protocol.h"

namespace vigil::cloud {

class Service;
class ServerConnection;

// The kinds of refusal that the server tells its operator of, at most once a second each.
enum class Turnaway : uint8_t {
  kFellBehind,    // Dropped for falling behind the least rate.
  kMadeRoom,      // Dropped to make room for a newcomer at --max-connections.
  kOverBudget,    // Dropped to keep to --max-buffered-bytes.
  kBusy,          // Answered 503 with Retry-After, the server being full.
  kAcceptFailed,  // A connection could not be accepted, as for want of open files.
  kFailed,        // Dropped as its handling failed.
};
constexpr size_t kTurnawayKinds = static_cast<size_t>(Turnaway::kFailed) + 1;

// What the connections of one server share.
struct ServerCore {
  using Id = ConnectionTable::Id;

  ServerCore(Service& service, size_t maxConnections, uint64_t maxHeldBytes);

  // Many, so that the store gathers the writes of many players into one flush to disk.
  static constexpr size_t kWorkers = 32;
  // An answer of this much or more is made by one of a few workers of its own, once the budget has
  // room for it: a flood of requests for large values keeps few cores and no more memory than the
  // budget, and leaves the other workers to everyone else.
  static constexpr uint64_t kLargeAnswerBytes = 64 * 1024;
  static constexpr size_t kLargeAnswerWorkers = 4;
  // How long such a worker waits for what may not go, the answers being made and the requests being
  // answered, to leave room for its answer; then it answers 503.
  static constexpr std::chrono::seconds kRoomWait{1};
  // As many as the hashes that may run at once.
  static constexpr size_t kPasswordWorkers = 2;
  static constexpr size_t kPasswordsWaitingForAPeer = 4;
  static constexpr size_t kPasswordsWaiting = 64;

  // Opens a connection in the table and keeps what `make` makes of it, making room for it first when
  // the server is full; `make` is told whether the newcomer is to be told to try again later.
  std::shared_ptr<ServerConnection> admit(const std::string& peer,
                                          const std::function<std::shared_ptr<ServerConnection>(Id, bool busy)>& make);
  // Has a request that has arrived whole answered by the workers. `alive` keeps the connection's loop
  // running until the answer is handed to it.
  using LoopGuard = boost::asio::executor_work_guard<boost::asio::any_io_executor>;
  void serve(Id id, const std::string& peer, Request request, LoopGuard alive);
  // These return false once the connection has gone from the table.
  // One that sends a large answer, `followAcknowledged`, keeps its pace by what its peer
  // acknowledges, which the sweep asks the kernel for.
  bool enter(Id id, ConnectionTable::Phase phase, bool followAcknowledged = false);
  bool moved(Id id, uint64_t bytes);
  // Counts what it holds now, and drops those that the budget cannot keep.
  bool hold(Id id, uint64_t bytes);
  bool overBudget();
  // Ends a connection, on its loop: with a reset, which frees what the kernel holds of its answer,
  // or else with a plain close.
  void drop(Id id, bool reset, Turnaway why);
  // A connection that has ended by itself.
  void forget(Id id);
  // Hands an answer to its connection's loop; dropped when the connection has gone. A worker waits
  // until the loop has taken it, so that answers are made no faster than the loops send them or the
  // budget drops them; a loop, which turns a job away, must not wait.
  void answered(Id id, Response response, bool byAWorker);
  // Drops those that have fallen behind; all of them, `all`.
  void sweep(bool all);
  // Drops those whose requests have not arrived whole; the count of those that are left.
  size_t dropReceiving();
  size_t size();

  void count(Turnaway why, uint64_t times = 1) { refusals[static_cast<size_t>(why)] += times; }
  // Tells the operator of the refusals since it last did.
  void reportRefusals();

  // One for each core, each run by a thread of its own, so that they share no queue; each connection
  // lives on one of them, in turn.
  std::vector<std::unique_ptr<boost::asio::io_context>> loops;
  // The first, where the server listens, and sweeps and stops its connections.
  boost::asio::io_context& loop;
  boost::asio::io_context& nextLoop() { return *loops[nextLoop_++ % loops.size()]; }
  Service& service;
  uint64_t maxHeldBytes;
  std::atomic<bool> stopping = false;
  std::array<std::atomic<uint64_t>, kTurnawayKinds> refusals{};
  std::atomic<int> acceptError = 0;

 private:
  struct Work;
  uint64_t work(const std::shared_ptr<Work>& work, bool admitted);
  // Counts `bytes` more for the connection, to make an answer in, and drops those that the budget
  // cannot keep beside it. False when the connection has gone, or when what may not go leaves no room
  // for it for kRoomWait: then it drops none, counts them no more, and counts a refusal for a full
  // server.
  bool reserve(Id id, uint64_t bytes);

  std::atomic<size_t> nextLoop_ = 0;
  struct Open {
    std::shared_ptr<ServerConnection> connection;
    uint64_t acknowledged = 0;  // What its peer had acknowledged when last asked.
  };

  std::shared_ptr<ServerConnection> unlist(Id id);
  void countAcknowledged(Id id);
  void keepToBudget(std::vector<std::shared_ptr<ServerConnection>>& dropped);

  std::mutex mutex_;
  // When what may not go for the budget grows less.
  std::condition_variable roomMade_;
  ConnectionTable table_;
  std::unordered_map<Id, Open> open_;
  std::unordered_set<Id> sending_;  // Those whose large answers are on their way.

 public:
  // Last, so that they end first, while what their jobs answer to still stands.
  // For requests whose answers are large, which the other workers hand on.
  FairWorkers largeAnswers;
  // For requests that have arrived whole; every one of them waits, as it holds a connection.
  FairWorkers workers;
  // For those that hash a password.
  FairWorkers passwords{kPasswordWorkers, kPasswordsWaitingForAPeer, kPasswordsWaiting};
};

class ServerConnection : public std::enable_shared_from_this<ServerConnection> {
 public:
  virtual ~ServerConnection() = default;

  // Serves a socket that the table has opened as `id`. `tls` is null for plain HTTP. `busy` is set
  // for one admitted while the server is full and none may go, which is told to try again later.
  static std::shared_ptr<ServerConnection> make(ServerCore& core, ConnectionTable::Id id,
                                                boost::asio::ip::tcp::socket socket, std::string peer,
                                                boost::asio::ssl::context* tls, bool busy);

  virtual void run() = 0;
  // Closes it on its loop, and it does nothing more. One that fell behind is told to the operator,
  // unless it only waited for its next request.
  virtual void end(bool reset, bool fellBehind = false) = 0;
  // Sends a worker's answer, on its loop, and lets `taken` go once the loop has taken it.
  virtual void send(Response response, std::shared_ptr<void> taken) = 0;
  // What its peer's kernel has acknowledged of all that was sent, which the loop may not have heard
  // of: the peer's reading, even while no write ends. Asked from any thread, under the lock of the
  // table; 0 once it has ended.
  virtual uint64_t acknowledged() const = 0;
  // Whether its peer has taken bytes of its answer since the last write, which the loop may not have
  // heard of yet: it is reading. Asked as acknowledged() is. What the peer acknowledged tells less
  // here, as a peer that never reads acknowledges what its kernel takes at once, just after the write.
  virtual bool peerIsTaking() const = 0;
};

}  // namespace vigil::cloud
