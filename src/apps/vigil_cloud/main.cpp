// vigil-cloud: the game's account and database service over HTTP, for several devices and players.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>

#include "cloud/http_server.h"
#include "cloud/service.h"

namespace {

using namespace vigil::cloud;

constexpr int kBadUsage = 2;
// Each connection has a thread, and the allocator would give many of them a pool of their own, each
// keeping what it once held. A few pools, which the next answers reuse, keep half as much resident
// beside peers that ask for large values and never read them.
constexpr int kMemoryPools = 4;

void readAddress(const std::string& address, ListenOptions& options) {
  const size_t colon = address.rfind(':');
  const char* last = address.data() + address.size();
  uint16_t port = 0;
  const auto [end, error] = std::from_chars(address.data() + (colon + 1), last, port);
  if (colon == address.npos || colon == 0 || error != std::errc() || end != last) {
    throw std::invalid_argument("--listen takes HOST:PORT");
  }
  const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
  options.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
  options.port = port;
}

void serveUntilStopped(Service& service, const ListenOptions& options) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const HttpServer server(service, options);
  std::cout << "listening on " << server.url() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
}

int fail(const std::exception& error, int status) {
  std::cerr << "vigil-cloud: " << error.what() << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ::mallopt(M_ARENA_MAX, kMemoryPools);
  std::string directory;
  std::string address = "127.0.0.1:8470";
  std::string version;
  uint64_t maxStoreBytes = 0;
  ListenOptions options;

  CLI::App app("The account and cloud save server of Crystal Vigil.", "vigil-cloud");
  app.add_option("--data", directory, "Directory of the database")->type_name("DIR")->required();
  auto* listen = app.add_option("--listen", address, "Address to serve on; port 0 takes a free one");
  listen->type_name("HOST:PORT")->capture_default_str();
  auto* cert = app.add_option("--cert", options.certificateFile, "PEM certificate chain, for HTTPS");
  auto* key = app.add_option("--key", options.keyFile, "PEM private key, for HTTPS");
  cert->type_name("FILE")->needs(key);
  key->type_name("FILE")->needs(cert);
  auto* setVersion =
      app.add_option("--set-version", version, "Store the oldest game version allowed; without --listen, then exit");
  setVersion->type_name("NUMBER");
  // kB, MB and GB are powers of 1000, KiB, MiB and GiB of 1024.
  app.add_option("--max-store-bytes", maxStoreBytes,
                 "Once the database holds this much, take no new accounts and let no value grow; 0 for no limit")
      ->type_name("SIZE")
      ->transform(CLI::AsSizeValue(/*kb_is_1000=*/true))
      ->capture_default_str();

  try {
    app.parse(argc, argv);
    readAddress(address, options);
    Service service(directory, maxStoreBytes);
    if (*setVersion) service.setMinimumVersion(version);
    if (!*setVersion || *listen) serveUntilStopped(service, options);
    return 0;
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, kBadUsage);
  } catch (const std::invalid_argument& error) {
    return fail(error, kBadUsage);
  } catch (const std::exception& error) {
    return fail(error, 1);
  }
}
