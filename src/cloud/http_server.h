// Serves the service on a TCP port. The connections live on an event loop that a thread for each core
// runs, where one that waits on its peer costs a few kilobytes and no thread; a request that has
// arrived whole goes to a pool of workers, one that hashes a password to a few workers of their own,
// and one with a large answer to a few others, each in a queue fair among peers. A connection carries one request after
// another.
//
// A connection must move its bytes at a least rate after a few seconds of grace, so that a slow but
// steady link is served and a trickle is not. When the server holds as many connections as it may,
// a peer that holds more than the newcomer's loses its oldest whose request is still arriving, so
// that no peer takes every place; on a tie the newcomer is told to try again. When the requests and
// answers that it holds pass a budget of bytes, those whose peers stopped reading go first. One
// whose request has arrived whole is answered, and may go only for the budget, once its answer is on
// its way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vigil::cloud {

class Service;

struct ListenOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port.
  // PEM files; both empty for plain HTTP.
  std::string certificateFile{};
  std::string keyFile{};
  size_t maxConnections = 16384;
  // For the requests that are arriving, the large answers being made, the answers that wait for their
  // peers and the TLS state, together: room for some 800 players on HTTPS at once.
  uint64_t maxBufferedBytes = uint64_t{64} << 20;
};

class HttpServer {
 public:
  // Serves from now until its destruction. Throws std::runtime_error when it cannot listen.
  HttpServer(Service& service, const ListenOptions& options);
  // Answers the requests that have arrived whole first, for a few seconds at most.
  ~HttpServer();

  int port() const;
  std::string url() const;

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace vigil::cloud
