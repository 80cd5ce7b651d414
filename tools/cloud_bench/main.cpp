// vigil-cloud-bench: 64 players at once against a server of its own on loopback, each request on a
// new connection and every write durable. The second run adds peers that connect and then idle.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "cloud/http_server.h"
#include "cloud/service.h"
#include "cloud/temp_directory.h"

namespace {

using namespace vigil::cloud;

constexpr int kPlayers = 64;
constexpr int kRequestsPerPlayer = 400;
constexpr int kIdlePeers = 600;
constexpr int kSavedKeys = 1500;
constexpr const char* kJson = "application/json";

std::string saveDocument(int round) {
  nlohmann::json document;
  for (int i = 0; i < kSavedKeys; ++i) {
    document["keys"].push_back(fmt::format("Inventory{}", i));
    document["values"].push_back(i * round);
  }
  return document.dump();
}

// Plays one player's requests and counts those that failed. Of every 20, one uploads a save, one
// downloads it, six store a time stamp and the rest read a small value.
int play(int port) {
  static const std::string saves[] = {saveDocument(1), saveDocument(2)};
  httplib::Client client("127.0.0.1", port);
  client.set_tcp_nodelay(true);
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

// The idle peers live in a process of their own, which ends when the returned socket is closed, so
// that their sockets do not use up this one's.
int startIdlePeers(int port, int64_t count) {
  int link[2];
  ::socketpair(AF_UNIX, SOCK_STREAM, 0, link);
  char signal = 0;
  if (::fork() == 0) {
    ::close(link[0]);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    for (int64_t i = 0; i < count; ++i) {
      const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
      if (::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) break;
      if (i % 2) ::send(peer, "GET /db/", 8, MSG_NOSIGNAL);
    }
    ::send(link[1], &signal, 1, MSG_NOSIGNAL);
    ::recv(link[1], &signal, 1, 0);
    ::_exit(0);
  }
  ::close(link[1]);
  ::recv(link[0], &signal, 1, 0);
  return link[0];
}

void mixedRequests(benchmark::State& state) {
  const vigil::TempDirectory directory;
  Service service(directory.path());
  const HttpServer server(service, {});
  const int idlePeers = startIdlePeers(server.port(), state.range(0));

  std::atomic<int> errors = 0;
  for (auto _ : state) {
    std::vector<std::jthread> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back([&] { errors += play(server.port()); });
  }
  ::close(idlePeers);
  state.counters["requests"] = {kPlayers * kRequestsPerPlayer, benchmark::Counter::kIsRate};
  state.counters["errors"] = errors.load();
}

BENCHMARK(mixedRequests)
    ->ArgName("idle")
    ->Arg(0)
    ->Arg(kIdlePeers)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
