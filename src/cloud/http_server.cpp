#include "cloud/http_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdio>
#include <thread>

#include "cloud/server_connection.h"

namespace vigil::cloud {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;

// Room for a burst from one peer, so that another's connection is not turned away, to be tried again
// only a second later.
constexpr int kBacklog = 4096;
constexpr std::chrono::milliseconds kRetryPause(10);
constexpr std::chrono::milliseconds kSweepPause(250);
constexpr std::chrono::seconds kReportPause(1);
// Once stopping, the answers on their way have this long, and then their connections close.
constexpr std::chrono::seconds kStopTime(10);
// Left to itself, the kernel would take a whole answer of a megabyte from a peer that never reads
// it, and keep it after the connection is closed.
constexpr int kSendBufferBytes = 128 * 1024;
// And the connection writes more only once less than this waits unsent, so that the writes follow
// the peer's reading, and what waits for it is counted.
constexpr int kUnsentBytes = 4 * 1024;

// The address that the limits for each peer count under. An IPv6 host has a /64 network to itself,
// so that is the peer.
std::string peerOf(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_string();
  const asio::ip::address_v6 host = address.to_v6();
  if (host.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, host).to_string();
  asio::ip::address_v6::bytes_type bytes = host.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::unique_ptr<asio::ssl::context> loadCertificate(const ListenOptions& options) {
  if (options.certificateFile.empty() && options.keyFile.empty()) return nullptr;
  auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  SSL_CTX* native = tls->native_handle();
  error_code error;
  tls->use_certificate_chain_file(options.certificateFile, error);
  if (!error) tls->use_private_key_file(options.keyFile, asio::ssl::context::pem, error);
  if (error || SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1 || SSL_CTX_check_private_key(native) != 1) {
    throw std::runtime_error("cannot use the certificate " + options.certificateFile + " with the key " +
                             options.keyFile);
  }
  // A connection that waits holds no buffers of its own.
  SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
  // A client that comes back resumes its session, by ticket or from the cache, and spares the
  // handshake's costly half.
  static constexpr unsigned char kSessionContext[] = "vigil-cloud";
  SSL_CTX_set_session_id_context(native, kSessionContext, sizeof kSessionContext - 1);
  SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_SERVER);
  return tls;
}

}  // namespace

class HttpServer::Loop {
 public:
  Loop(Service& service, const ListenOptions& options)
      : options_(options),
        tls_(loadCertificate(options)),
        core_(service, options.maxConnections, options.maxBufferedBytes) {
    listen();
    accept();
    sweep();
    for (const auto& loop : core_.loops) {
      // Made now, so that each loop has its files before any connection needs them.
      asio::steady_timer(*loop).expires_after(kRetryPause);
      busy_.push_back(asio::make_work_guard(*loop));
      threads_.emplace_back([this, &loop = *loop] { run(loop); });
    }
  }

  ~Loop() {
    asio::post(core_.loop, [this] { stop(); });
    for (std::thread& thread : threads_) thread.join();
  }

  int port() const { return port_; }

  std::string url() const {
    const std::string& host = options_.host;
    return (tls_ ? "https://" : "http://") + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" +
           std::to_string(port_);
  }

 private:
  void listen() {
    const std::string port = std::to_string(options_.port);
    const std::string complaint = "cannot listen on " + options_.host + ":" + port + ": ";
    error_code error;
    const auto found = tcp::resolver(core_.loop).resolve(options_.host, port, error);
    if (error || found.empty()) throw std::runtime_error(complaint + error.message());
    const tcp::endpoint address = found.begin()->endpoint();
    acceptor_.open(address.protocol(), error);
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(address, error);
    if (!error) acceptor_.listen(kBacklog, error);
    if (!error) acceptor_.non_blocking(true, error);
    if (error) throw std::runtime_error(complaint + error.message());
    port_ = acceptor_.local_endpoint().port();
  }

  // The connections catch what their handlers throw; anything else is told and the loop goes on.
  void run(asio::io_context& loop) {
    for (;;) {
      try {
        loop.run();
        return;
      } catch (const std::exception& error) {
        std::fprintf(stderr, "vigil-cloud: %s\n", error.what());
      }
    }
  }

  // Each connection goes to the next loop; accepting, sweeping and stopping share the first. Accepting
  // is armed again whatever fails, so that a server that runs always takes connections.
  void accept() {
    try {
      acceptor_.async_accept(core_.nextLoop(), [this](error_code error, tcp::socket socket) {
        if (stopping_) return;
        if (error) return acceptFailed(error);
        admitOrCount(std::move(socket));
        admitWaiting();
        accept();
      });
    } catch (const boost::system::system_error& failure) {
      acceptFailed(failure.code());
    }
  }

  // Out of files, most likely: those that close make room.
  void acceptFailed(error_code error) {
    core_.acceptError = error.value();
    core_.count(Turnaway::kAcceptFailed);
    pause_.expires_after(kRetryPause);
    pause_.async_wait([this](error_code) {
      if (!stopping_) accept();
    });
  }

  // Every connection that waits is taken at once, each onto the next loop, so that what it asks
  // joins the fair queue of the workers: the kernel's queue of them would serve them in the order
  // that they came. A failure here is met again, and told, by the accept that follows.
  void admitWaiting() {
    for (int i = 0; i < kBacklog; ++i) {
      error_code error;
      tcp::socket socket = acceptor_.accept(core_.nextLoop(), error);
      if (error) return;
      admitOrCount(std::move(socket));
    }
  }

  void admitOrCount(tcp::socket socket) {
    try {
      admit(std::move(socket));
    } catch (const std::exception&) {
      core_.count(Turnaway::kFailed);
    }
  }

  void admit(tcp::socket socket) {
    error_code error;
    const tcp::endpoint from = socket.remote_endpoint(error);
    if (error) return;
    socket.set_option(tcp::no_delay(true), error);
    socket.set_option(asio::socket_base::send_buffer_size(kSendBufferBytes), error);
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_NOTSENT_LOWAT>(kUnsentBytes), error);
    const std::string peer = peerOf(from.address());
    const auto connection = core_.admit(peer, [&](ConnectionTable::Id id, bool busy) {
      return ServerConnection::make(core_, id, std::move(socket), peer, tls_.get(), busy);
    });
    connection->run();
  }

  // Ends those that have fallen behind; the time of those that have sent their answer is up, and
  // they close as usual. Once stopping, all of them go when the time for it is up.
  void sweep() {
    const auto now = std::chrono::steady_clock::now();
    if (stopping_ && core_.size() == 0) return core_.reportRefusals();
    core_.sweep(stopping_ && now > stopDeadline_);
    if (now - lastReport_ >= kReportPause) {
      lastReport_ = now;
      core_.reportRefusals();
    }
    sweeper_.expires_after(kSweepPause);
    sweeper_.async_wait([this](error_code) { sweep(); });
  }

  void stop() {
    stopping_ = true;
    core_.stopping = true;
    stopDeadline_ = std::chrono::steady_clock::now() + kStopTime;
    error_code ignored;
    acceptor_.close(ignored);
    pause_.cancel();
    core_.dropReceiving();
    // Each loop ends once what it holds has ended.
    busy_.clear();
  }

  ListenOptions options_;
  std::unique_ptr<asio::ssl::context> tls_;
  ServerCore core_;
  tcp::acceptor acceptor_{core_.loop};
  asio::steady_timer pause_{core_.loop};
  asio::steady_timer sweeper_{core_.loop};
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy_;
  int port_ = 0;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point stopDeadline_{};
  std::chrono::steady_clock::time_point lastReport_{};
  std::vector<std::thread> threads_;
};

HttpServer::HttpServer(Service& service, const ListenOptions& options)
    : loop_(std::make_unique<Loop>(service, options)) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const { return loop_->port(); }

std::string HttpServer::url() const { return loop_->url(); }

}  // namespace vigil::cloud
