// vigil-cloud-bench: 64 players at once against a server of its own on loopback, each request on a
// new connection and every write durable. The second run adds peers that connect and then idle, the
// third peers that ask for a large value and never read it, each from an address of its own; the
// fourth ten thousand idle connections from a hundred addresses.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>

#include <nlohmann/json.hpp>

#include "cloud/http_server.h"
#include "cloud/service.h"
#include "cloud/temp_directory.h"

namespace {

using namespace vigil::cloud;

constexpr int kPlayers = 64;
constexpr int kRequestsPerPlayer = 400;
constexpr int kIdlePeers = 600;
constexpr int kStalledPeers = 1500;
constexpr int kManyIdle = 10'000;
constexpr int kFewAddresses = 100;
constexpr int kSavedKeys = 1500;
constexpr int kPeersFirstHost = 256 * 256 + 1;  // 127.1.0.1, and one address for each idle or stalled peer.
constexpr size_t kLargeValueBytes = 440'000;    // Two of them for the stalled peers.
constexpr const char* kJson = "application/json";

std::string saveDocument(int round) {
  nlohmann::json document;
  for (int i = 0; i < kSavedKeys; ++i) {
    document["keys"].push_back(fmt::format("Inventory{}", i));
    document["values"].push_back(i * round);
  }
  return document.dump();
}

sockaddr_in loopback(int host, int port) {
  return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK + static_cast<uint32_t>(host) - 1)}};
}

// Plays one player's requests and counts those that failed. Of every 20, one uploads a save, one
// downloads it, six store a time stamp and the rest read a small value.
int play(int port, int player) {
  static const std::string saves[] = {saveDocument(1), saveDocument(2)};
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);
  // A device of its own. The library's own way to bind looks up every interface on each connection.
  client.set_socket_options([player](int socket) {
    const sockaddr_in self = loopback(10 + player, 0);
    ::bind(socket, reinterpret_cast<const sockaddr*>(&self), sizeof self);
  });
  const httplib::Result signedIn = client.Post("/auth/anonymous", "{}", kJson);
  if (!signedIn || signedIn->status != kOk) return kRequestsPerPlayer;
  const auto session = nlohmann::json::parse(signedIn->body);
  client.set_bearer_token_auth(session.at("token"));
  const std::string folder = "/db/users/" + session.at("id").get<std::string>();

  const auto request = [&](int i) {
    if (i % 20 == 1) return client.Put(folder + "/SaveData", saves[i / 20 % 2], kJson);
    if (i % 20 == 11) return client.Get(folder + "/SaveData");
    if (i % 20 % 3 == 2) return client.Put(folder + "/timeStamp", R"({"$server":"time"})", kJson);
    return client.Get(i % 2 ? folder + "/timeStamp" : "/db/Version");
  };
  int errors = 0;
  for (int i = 1; i < kRequestsPerPlayer; ++i) {
    const httplib::Result answer = request(i);
    errors += !answer || answer->status != kOk;
  }
  return errors;
}

// A stalled peer has as small a receive buffer as can be.
void makeStalled(int peer) {
  const int small = 1;
  ::setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
}

// A request for the large value that stalled peers ask for.
std::string storeLargeValue(Service& service) {
  const auto session =
      nlohmann::json::parse(service.handle({"POST", "/auth/anonymous"}, vigil::cloud::systemTimeMs()).body);
  const std::string token = session.at("token");
  const std::string folder = "/db/users/" + session.at("id").get<std::string>();
  for (const char* member : {"/a", "/b"}) {
    const std::string value = nlohmann::json(std::string(kLargeValueBytes, 'x')).dump();
    service.handle({"PUT", folder + member, value, token}, vigil::cloud::systemTimeMs());
  }
  return fmt::format("GET {} HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n", folder, token);
}

// The server holds a socket for each of them.
void raiseOpenFilesLimit() {
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
}

// The idle or stalled peers live in a process of their own, which ends when the returned socket is
// closed, so that their sockets do not use up this one's. Every other idle peer has begun a request.
// They come from `addresses` addresses, or each from its own when that is 0.
int startPeers(int port, int64_t count, int64_t addresses, const std::string& stalledRequest) {
  raiseOpenFilesLimit();
  int link[2];
  ::socketpair(AF_UNIX, SOCK_STREAM, 0, link);
  char signal = 0;
  if (::fork() == 0) {
    ::close(link[0]);
    const sockaddr_in address = loopback(1, port);
    for (int64_t i = 0; i < count; ++i) {
      const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
      if (!stalledRequest.empty()) makeStalled(peer);
      const sockaddr_in self = loopback(kPeersFirstHost + static_cast<int>(addresses > 0 ? i % addresses : i), 0);
      ::bind(peer, reinterpret_cast<const sockaddr*>(&self), sizeof self);
      if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) break;
      const std::string sent = stalledRequest.empty() ? std::string(i % 2 ? "GET /db/" : "") : stalledRequest;
      ::send(peer, sent.data(), sent.size(), MSG_NOSIGNAL);
    }
    ::send(link[1], &signal, 1, MSG_NOSIGNAL);
    ::recv(link[1], &signal, 1, 0);
    ::_exit(0);
  }
  ::close(link[1]);
  ::recv(link[0], &signal, 1, 0);
  return link[0];
}

enum Peers { kIdle, kStalled };

void mixedRequests(benchmark::State& state) {
  const vigil::TempDirectory directory;
  Service service(directory.path());
  const HttpServer server(service, {});
  const std::string stalledRequest = state.range(1) == kStalled ? storeLargeValue(service) : "";
  const int peers = startPeers(server.port(), state.range(0), state.range(2), stalledRequest);

  std::atomic<int> errors = 0;
  for (auto _ : state) {
    std::vector<std::jthread> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back([&, i] { errors += play(server.port(), i); });
  }
  ::close(peers);
  state.counters["requests"] = {kPlayers * kRequestsPerPlayer, benchmark::Counter::kIsRate};
  state.counters["errors"] = errors.load();
}

BENCHMARK(mixedRequests)
    ->ArgNames({"peers", "stalled", "addresses"})
    ->Args({0, kIdle, 0})
    ->Args({kIdlePeers, kIdle, 0})
    ->Args({kStalledPeers, kStalled, 0})
    ->Args({kManyIdle, kIdle, kFewAddresses})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
