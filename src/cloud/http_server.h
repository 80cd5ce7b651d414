// Serves the service on a TCP port. Each connection carries one request and has a thread of its
// own; when there are too many, the oldest is dropped, so idle peers cannot keep others out.
#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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
  using Sockets = std::list<int>;

  void acceptConnections();
  void admit(int socket);
  void serve(Sockets::iterator socket);

  ListenOptions options_;
  HttpGateway gateway_;
  std::shared_ptr<ssl_ctx_st> tls_;
  int listener_;

  std::mutex mutex_;
  std::condition_variable closed_;
  Sockets open_;  // Oldest first.
  std::thread acceptor_;
};

}  // namespace vigil::cloud
