#include "cloud/http_server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

#include "cloud/connection.h"

namespace vigil::cloud {
namespace {

// Room for a burst from one peer, so that another's connection is not turned away, to be tried again
// only a second later.
constexpr int kBacklog = 4096;
constexpr std::chrono::milliseconds kRetryPause(10);
// Left to itself, the kernel would take a whole answer of a megabyte from a peer that never reads
// it, and keep it after the connection is closed. With less, such an answer stalls in its thread,
// which gives up on it.
constexpr int kSendBufferBytes = 128 * 1024;
// One that has kept the server waiting this long, for its request since it opened or for its answer
// to be read, may be dropped for room. A request on its way, or an answer that a slow but steady
// peer reads, keeps it waiting for less. Until then it is left alone, which also keeps a peer that
// asks and never reads from having answers made faster than they stall.
constexpr std::chrono::milliseconds kIdleTime(500);

void set(int socket, int level, int option, int value) { ::setsockopt(socket, level, option, &value, sizeof value); }

// The address that the limits for each peer count under. An IPv6 host has a /64 network to itself,
// so that is the peer.
std::string peerOf(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    return text;
  }
  in6_addr host = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
  if (IN6_IS_ADDR_V4MAPPED(&host)) {
    ::inet_ntop(AF_INET, &host.s6_addr[12], text, sizeof text);
    return text;
  }
  std::fill(std::begin(host.s6_addr) + 8, std::end(host.s6_addr), 0);
  ::inet_ntop(AF_INET6, &host, text, sizeof text);
  return std::string(text) + "/64";
}

std::shared_ptr<SSL_CTX> loadCertificate(const ListenOptions& options) {
  if (options.certificateFile.empty() && options.keyFile.empty()) return nullptr;
  std::shared_ptr<SSL_CTX> tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!tls || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
      SSL_CTX_use_certificate_chain_file(tls.get(), options.certificateFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(tls.get(), options.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(tls.get()) != 1) {
    throw std::runtime_error("cannot use the certificate " + options.certificateFile + " with the key " +
                             options.keyFile);
  }
  return tls;
}

int openListener(const ListenOptions& options) {
  const std::string port = std::to_string(options.port);
  const std::string complaint = "cannot listen on " + options.host + ":" + port + ": ";
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int error = ::getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found)) {
    throw std::runtime_error(complaint + ::gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> address(found, ::freeaddrinfo);

  const int listener = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  set(listener, SOL_SOCKET, SO_REUSEADDR, 1);
  if (::bind(listener, address->ai_addr, address->ai_addrlen) != 0 || ::listen(listener, kBacklog) != 0) {
    const std::string reason = std::strerror(errno);
    ::close(listener);
    throw std::runtime_error(complaint + reason);
  }
  return listener;
}

}  // namespace

HttpServer::HttpServer(Service& service, const ListenOptions& options)
    : options_(options),
      gateway_(service),
      tls_(loadCertificate(options)),
      listener_(openListener(options)),
      acceptor_([this] { acceptConnections(); }) {}

HttpServer::~HttpServer() {
  ::shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  ::close(listener_);

  // Requests that have arrived whole are still answered.
  std::unique_lock lock(mutex_);
  for (const ConnectionState& connection : open_) ::shutdown(connection.socket, SHUT_RD);
  closed_.wait(lock, [&] { return open_.empty(); });
}

int HttpServer::port() const {
  sockaddr_in6 address{};  // The port lies at the same place in both kinds of address.
  socklen_t size = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin6_port);
}

std::string HttpServer::url() const {
  const std::string& host = options_.host;
  return (tls_ ? "https://" : "http://") + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" +
         std::to_string(port());
}

void HttpServer::acceptConnections() {
  for (;;) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int socket = ::accept4(listener_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) {
      admit(socket, peerOf(address));
    } else if (errno == EINVAL) {
      return;  // The listener was shut down.
    } else {
      std::this_thread::sleep_for(kRetryPause);
    }
  }
}

void HttpServer::admit(int socket, std::string peer) {
  set(socket, IPPROTO_TCP, TCP_NODELAY, 1);
  set(socket, SOL_SOCKET, SO_SNDBUF, kSendBufferBytes);
  std::unique_lock lock(mutex_);
  // A peer that holds its share makes room among its own, at once, or goes without.
  if (heldBy(peer) >= options_.peerShare() && !dropOldest(&peer)) {
    ::close(socket);
    return;
  }
  // The one dropped is given time to end, so that connections on their way out do not pile up. While
  // none may be dropped, newcomers wait in the listener's queue.
  while (open_.size() - dropping_ >= options_.maxConnections) {
    dropOldest(nullptr);
    closed_.wait_for(lock, kRetryPause);
  }
  const auto entry = open_.emplace(open_.end());
  entry->socket = socket;
  entry->peer = std::move(peer);
  entry->opened = ConnectionState::Clock::now();
  lock.unlock();  // Its thread starts, and others end, meanwhile.
  try {
    std::thread([this, entry] { serve(entry); }).detach();
  } catch (const std::system_error&) {
    lock.lock();
    ::close(socket);
    open_.erase(entry);
  }
}

bool HttpServer::dropOldest(const std::string* peer) {
  const auto since = ConnectionState::Clock::now() - kIdleTime;
  for (ConnectionState& connection : open_) {
    if ((!peer || connection.peer == *peer) && connection.drop(since)) {
      ++dropping_;
      return true;
    }
  }
  return false;
}

size_t HttpServer::heldBy(const std::string& peer) const {
  return std::ranges::count_if(open_, [&](const ConnectionState& connection) {
    return connection.peer == peer && connection.phase != ConnectionState::kDropped;
  });
}

void HttpServer::serve(Connections::iterator connection) {
  try {
    Connection stream(*connection, tls_.get());
    gateway_.serve(stream, stream);
    stream.finish();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dropped a connection: %s\n", error.what());
  }
  OPENSSL_thread_stop();  // Now, since nothing waits for the thread's own end.
  const std::lock_guard lock(mutex_);
  ::close(connection->socket);
  dropping_ -= connection->phase == ConnectionState::kDropped;
  open_.erase(connection);
  closed_.notify_all();
}

}  // namespace vigil::cloud
