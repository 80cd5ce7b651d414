// Serves the service on a TCP port. Each connection carries one request and has a thread of its
// own. When there are too many, one that has kept the server waiting, for a request or for its
// answer to be read, is dropped, so that idle peers and those that do not read cannot keep others
// out; one that is being served never is.
#pragma once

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
};

class HttpServer {
 public:
  // Serves from now until its destruction. Throws std::runtime_error when it cannot listen.
  HttpServer(Service& service, const ListenOptions& options);
  ~HttpServer();

  int port() const;
  std::string url() const;

 private:
  struct Open {
    ConnectionState state;
    bool dropped = false;
  };
  using Connections = std::list<Open>;

  void acceptConnections();
  void admit(int socket, std::string peer);
  // The idle or stalled one that has waited longest on its peer, to be dropped for room; none while
  // all are being served.
  Open* longestWaiting();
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
