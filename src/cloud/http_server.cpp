#include "cloud/http_server.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

#include "cloud/connection.h"

namespace vigil::cloud {
namespace {

constexpr int kBacklog = 1024;
constexpr std::chrono::milliseconds kRetryPause(10);

void switchOn(int socket, int level, int option) {
  const int on = 1;
  ::setsockopt(socket, level, option, &on, sizeof on);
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
  switchOn(listener, SOL_SOCKET, SO_REUSEADDR);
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
  for (const int socket : open_) ::shutdown(socket, SHUT_RD);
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
    const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) {
      admit(socket);
    } else if (errno == EINVAL) {
      return;  // The listener was shut down.
    } else {
      std::this_thread::sleep_for(kRetryPause);
    }
  }
}

void HttpServer::admit(int socket) {
  switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
  std::unique_lock lock(mutex_);
  // The oldest may be busy inside the service and slow to go, so others follow until one has.
  for (size_t dropped = 0; open_.size() >= options_.maxConnections; ++dropped) {
    ::shutdown(*std::next(open_.begin(), static_cast<long>(dropped % open_.size())), SHUT_RDWR);
    closed_.wait_for(lock, kRetryPause);
  }
  const auto entry = open_.insert(open_.end(), socket);
  try {
    std::thread([this, entry] { serve(entry); }).detach();
  } catch (const std::system_error&) {
    ::close(socket);
    open_.erase(entry);
  }
}

void HttpServer::serve(Sockets::iterator socket) {
  try {
    Connection connection(*socket, tls_.get());
    gateway_.serve(connection);
    connection.finish();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dropped a connection: %s\n", error.what());
  }
  OPENSSL_thread_stop();  // Now, since nothing waits for the thread's own end.
  const std::lock_guard lock(mutex_);
  ::close(*socket);
  open_.erase(socket);
  closed_.notify_all();
}

}  // namespace vigil::cloud
