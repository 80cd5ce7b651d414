// vigil-cloud: the game's account and database service over HTTP, for several devices and players.
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <limits>

#include "cloud/http_server.h"
#include "cloud/protocol.h"
#include "cloud/service.h"

namespace {

using namespace vigil::cloud;

constexpr int kBadUsage = 2;
// The allocator would give each of the many workers a pool of its own, each keeping what it once
// held. A few pools, which the next answers reuse, keep less resident.
constexpr int kMemoryPools = 4;
// Files that the server keeps for itself beyond its connections: the database, its journal, the
// listener and the loop's own.
constexpr rlim_t kOtherFiles = 64;
// Room for the largest answer, a whole account, beside the largest request, its headers and body;
// with less, a player alone could not be served.
constexpr uint64_t kLeastBufferedBytes = uint64_t{2} << 20;
static_assert(kLeastBufferedBytes >= kMaxAccountBytes + kMaxBodyBytes + 64 * 1024 + 4096);

// Sizes and counts are whole numbers; a minus sign would wrap around to a huge one.
const CLI::Validator kNotNegative(
    [](const std::string& text) {
      return text.find('-') == std::string::npos ? std::string() : "a negative value means nothing here";
    },
    "", "not negative");

void checkSettings(const ListenOptions& options) {
  if (options.maxBufferedBytes < kLeastBufferedBytes) {
    throw std::invalid_argument(
        "--max-buffered-bytes must be at least 2MiB, room for a whole account of 1 MiB beside a request of 576 KiB");
  }
}

// Takes as many open files as the system lets it, and holds no more connections than they allow.
void fitConnectionsToFiles(ListenOptions& options) {
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);
  ::getrlimit(RLIMIT_NOFILE, &files);
  const rlim_t room = files.rlim_cur > kOtherFiles ? files.rlim_cur - kOtherFiles : 1;
  if (options.maxConnections > room) {
    std::cerr << "vigil-cloud: holds at most " << room << " connections, as many as it may open files\n";
    options.maxConnections = room;
  }
}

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
      ->check(kNotNegative)
      ->transform(CLI::AsSizeValue(/*kb_is_1000=*/true))
      ->capture_default_str();
  app.add_option("--max-connections", options.maxConnections,
                 "Connections held at once; then a peer that holds more than a newcomer's loses its oldest")
      ->type_name("COUNT")
      ->check(kNotNegative)
      ->check(CLI::Range(size_t{1}, std::numeric_limits<size_t>::max()))
      ->capture_default_str();
  app.add_option("--max-buffered-bytes", options.maxBufferedBytes,
                 "Bytes of requests arriving and answers unsent, held at once, at least 2MiB; then the connection "
                 "that stopped reading first goes")
      ->type_name("SIZE")
      ->check(kNotNegative)
      ->transform(CLI::AsSizeValue(/*kb_is_1000=*/true))
      ->check(CLI::Range(uint64_t{1}, std::numeric_limits<uint64_t>::max()))
      ->capture_default_str();

  try {
    app.parse(argc, argv);
    readAddress(address, options);
    checkSettings(options);
    fitConnectionsToFiles(options);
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
