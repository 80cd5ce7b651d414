// Serves the service on a TCP port. Each connection carries one request and has a thread of its
// own. One that has kept the server waiting a while, for its request since it opened or for its
// answer to be read, may be dropped for room; one whose request has arrived whole is answered, and
// may be dropped only while its answer waits on its peer. Past its share of the connections, a peer
// makes room among its own, so that one peer cannot take every place. Past the cap, the oldest that
// may be dropped goes, so that idle and slow peers and those that do not read cannot keep others
// out.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "cloud/connection_state.h"
#include "cloud/http_gateway.h"

struct ssl_ctx_st;

namespace vigil::cloud {

struct ListenOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port.
  // PEM files; both empty for plain HTTP.
  std::string certificateFile{};
  std::string keyFile{};
  size_t maxConnections = 512;
  // The most that one peer may hold: an eighth of them, at least one.
  size_t peerShare() const { return std::max<size_t>(1, maxConnections / 8); }
};

class HttpServer {
 public:
  // Serves from now until its destruction. Throws std::runtime_error when it cannot listen.
  HttpServer(Service& service, const ListenOptions& options);
  ~HttpServer();

  int port() const;
  std::string url() const;

 private:
  // In the order that they opened.
  using Connections = std::list<ConnectionState>;

  void acceptConnections();
  void admit(int socket, std::string peer);
  // Drops the oldest of `peer`'s connections (of all when it is null) that has kept the server
  // waiting long enough; false if there is none.
  bool dropOldest(const std::string* peer);
  size_t heldBy(const std::string& peer) const;
  void serve(Connections::iterator connection);

  ListenOptions options_;
  HttpGateway gateway_;
  std::shared_ptr<ssl_ctx_st> tls_;
  int listener_;

  std::mutex mutex_;
  std::condition_variable closed_;
  Connections open_;
  size_t dropping_ = 0;  // Those of open_ that are dropped and not yet closed.
  std::thread acceptor_;
};

}  // namespace vigil::cloud
