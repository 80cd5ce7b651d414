// One connection of the server, served on the server's event loop: it reads its request as the
// bytes arrive, hands a whole one to a worker, and sends the answer as the peer takes it. All that
// it and the server's table know of it changes on the loop's one thread only.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "cloud/connection_table.h"
#include "cloud/fair_workers.h"

namespace vigil::cloud {

class Service;
class ServerConnection;

// What the connections of one server share. Only on the loop's thread, but for the workers.
struct ServerCore {
  ServerCore(Service& service, size_t maxConnections, uint64_t maxHeldBytes)
      : service(service),
        table(maxConnections, maxHeldBytes),
        maxHeldBytes(maxHeldBytes),
        workers(kWorkers, maxConnections, maxConnections) {}

  // Many, so that the store gathers the writes of many players into one flush to disk.
  static constexpr size_t kWorkers = 32;
  // As many as the hashes that may run at once.
  static constexpr size_t kPasswordWorkers = 2;
  static constexpr size_t kPasswordsWaitingForAPeer = 4;
  static constexpr size_t kPasswordsWaiting = 64;

  // Ends a connection at once: with a reset, which frees what the kernel holds of its answer, or
  // else with a plain close.
  void drop(ConnectionTable::Id id, bool reset = true);
  // Drops those that the budget of held bytes cannot keep.
  void keepToBudget();

  Service& service;
  boost::asio::io_context loop{1};
  ConnectionTable table;
  uint64_t maxHeldBytes;
  std::unordered_map<ConnectionTable::Id, std::shared_ptr<ServerConnection>> open;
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
  static std::shared_ptr<ServerConnection> start(ServerCore& core, ConnectionTable::Id id,
                                                 boost::asio::ip::tcp::socket socket, std::string peer,
                                                 boost::asio::ssl::context* tls, bool busy);

  // Closes it, and it does nothing more.
  virtual void end(bool reset) = 0;
  // Whether its peer has taken bytes of its answer since the last write, which the loop may not have
  // heard of yet: it is reading.
  virtual bool peerIsTaking() = 0;
};

}  // namespace vigil::cloud
