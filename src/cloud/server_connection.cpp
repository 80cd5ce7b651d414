#include "cloud/server_connection.h"

#include <poll.h>

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <future>
#include <unordered_set>

#include "cloud/http_gateway.h"
#include "cloud/request_reader.h"

namespace vigil::cloud {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using Clock = ConnectionTable::Clock;
using Phase = ConnectionTable::Phase;

constexpr size_t kReadBytes = 4096;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

bool hashesAPassword(const Request& request) {
  return request.method == "POST" && (request.path == "/auth/email" || request.path == "/auth/create");
}

Response tryAgainLater() { return failure(kUnavailable, "the server is busy; try again later", 1); }

// Set once the loop has run, or dropped, the handler that holds it.
struct TakenSignal {
  std::promise<void> promise;
  ~TakenSignal() { promise.set_value(); }
};

template <class Stream>
class StreamConnection final : public ServerConnection {
 public:
  static constexpr bool kTls = !std::is_same_v<Stream, tcp::socket>;

  StreamConnection(ServerCore& core, ConnectionTable::Id id, Stream stream, std::string peer, bool busy)
      : core_(core), id_(id), stream_(std::move(stream)), peer_(std::move(peer)), busy_(busy) {}

  void run() {
    if constexpr (kTls) {
      stream_.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this(), this](error_code error) {
        if (ended_) return;
        if (error) return end(true);
        read();
      });
    } else {
      read();
    }
  }

  void end(bool reset) override {
    if (ended_) return;
    ended_ = true;
    const std::shared_ptr<ServerConnection> self = shared_from_this();
    auto& socket = boost::beast::get_lowest_layer(stream_);
    error_code ignored;
    if (reset) socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
    core_.table.close(id_);
    core_.open.erase(id_);
  }

  // A write that filled the kernel's buffer for the peer left it with no room; room again means
  // that the peer has taken bytes since.
  bool peerIsTaking() override {
    if (ended_ || sent_ == 0 || unsent() == 0) return false;
    pollfd socket{.fd = boost::beast::get_lowest_layer(stream_).native_handle(), .events = POLLOUT, .revents = 0};
    return ::poll(&socket, 1, 0) == 1 && (socket.revents & POLLOUT) != 0;
  }

 private:
  void read() {
    stream_.async_read_some(asio::buffer(buffer_), [self = shared_from_this(), this](error_code error, size_t count) {
      received(error, count);
    });
  }

  void received(error_code error, size_t count) {
    if (ended_) return;
    if (count > 0) {
      core_.table.moved(id_, count, Clock::now());
      reader_.take({buffer_.data(), count});
      core_.table.hold(id_, reader_.heldBytes());
      core_.keepToBudget();
      if (ended_) return;
    }
    if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) {
      reader_.end();
    } else if (error) {
      return end(true);
    }
    using State = RequestReader::State;
    const State state = reader_.state();
    if (state == State::kNothing) return end(false);
    if (busy_ && state != State::kHeaders) return send(tryAgainLater());
    if (state == State::kRefused) return send(reader_.refusal());
    if (state == State::kWhole) return serve();
    if (reader_.wantsContinue()) return sendContinue();
    read();
  }

  void sendContinue() {
    asio::async_write(stream_, asio::buffer(kContinue), [self = shared_from_this(), this](error_code error, size_t) {
      if (ended_) return;
      if (error) return end(true);
      read();
    });
  }

  // A request that has arrived whole is answered, unless what the connections hold leaves no room.
  void serve() {
    core_.table.enter(id_, Phase::kServing, Clock::now());
    headersOnly_ = reader_.headersOnly();
    Request request = reader_.request(peer_);
    core_.table.hold(id_, request.body.size());
    if (core_.table.heldBytes() > core_.maxHeldBytes) return send(tryAgainLater());

    auto self = std::static_pointer_cast<StreamConnection>(shared_from_this());
    // A worker waits until the loop has taken its answer, so that answers are made no faster than
    // the loop sends them or the budget drops them; the loop itself must not wait.
    auto reply = [self, guard = asio::make_work_guard(core_.loop)](Response response, bool fromAWorker) {
      auto signal = std::make_shared<TakenSignal>();
      std::future<void> taken = signal->promise.get_future();
      asio::post(self->core_.loop, [self, signal = std::move(signal), response = std::move(response)]() mutable {
        self->send(std::move(response));
      });
      if (fromAWorker) taken.wait();
    };
    // Turned away when too many wait; then it is told so at once.
    const bool password = hashesAPassword(request);
    // Its peer is charged for what it moved, so that those that ask for much wait behind those that do not.
    auto job = [reply, request = std::move(request), &service = core_.service](bool admitted) {
      Response response = admitted ? answer(service, request)
                                   : failure(kTooManyRequests, "too many sign-ins at once; try again later", 1);
      const uint64_t cost = request.body.size() + response.body.size();
      reply(std::move(response), admitted);
      return cost;
    };
    (password ? core_.passwords : core_.workers).add(peer_, std::move(job));
  }

  // The body is sent from where the service made it, so that a large one is held only once.
  void send(Response response) {
    if (ended_) return;
    head_ = answerHead(response);
    if (!headersOnly_) body_ = std::move(response.body);
    core_.table.enter(id_, Phase::kSending, Clock::now());
    core_.table.hold(id_, unsent());
    core_.keepToBudget();
    if (!ended_) write();
  }

  uint64_t unsent() const { return head_.size() + body_.size() - sent_; }

  void write() {
    const size_t inHead = std::min(sent_, head_.size());
    const std::array<asio::const_buffer, 2> rest = {
        asio::buffer(head_.data() + inHead, head_.size() - inHead),
        asio::buffer(body_.data() + (sent_ - inHead), body_.size() - (sent_ - inHead))};
    stream_.async_write_some(rest, [self = shared_from_this(), this](error_code error, size_t written) {
      if (ended_) return;
      if (error) return end(true);
      wrote(written);
    });
  }

  void wrote(size_t count) {
    sent_ += count;
    core_.table.moved(id_, count, Clock::now());
    core_.table.hold(id_, unsent());
    if (unsent() > 0) return write();
    std::string().swap(head_);
    std::string().swap(body_);
    core_.table.enter(id_, Phase::kClosing, Clock::now());
    if constexpr (kTls) {
      stream_.async_shutdown([self = shared_from_this(), this](error_code) {
        if (!ended_) letThePeerFinish();
      });
    } else {
      letThePeerFinish();
    }
  }

  // Closing on unread input would reset the connection, which could destroy the answer on its way,
  // so what the peer still sends is read and dropped until it closes, or the table's time is up.
  void letThePeerFinish() {
    auto& socket = boost::beast::get_lowest_layer(stream_);
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    drain();
  }

  void drain() {
    boost::beast::get_lowest_layer(stream_).async_read_some(
        asio::buffer(buffer_), [self = shared_from_this(), this](error_code error, size_t) {
          if (ended_) return;
          if (error) return end(false);
          drain();
        });
  }

  ServerCore& core_;
  ConnectionTable::Id id_;
  Stream stream_;
  std::string peer_;
  bool busy_;
  bool ended_ = false;
  bool headersOnly_ = false;
  RequestReader reader_;
  std::array<char, kReadBytes> buffer_;
  std::string head_;
  std::string body_;
  size_t sent_ = 0;
};

}  // namespace

void ServerCore::drop(ConnectionTable::Id id, bool reset) {
  const auto found = open.find(id);
  if (found == open.end()) return;
  const std::shared_ptr<ServerConnection> connection = found->second;
  connection->end(reset);
}

// One whose peer reads is passed over, so that another goes in its place; each is asked once.
void ServerCore::keepToBudget() {
  std::unordered_set<ConnectionTable::Id> asked;
  for (bool again = true; again;) {
    again = false;
    for (const ConnectionTable::Id id : table.overBudget()) {
      const auto found = open.find(id);
      if (found != open.end() && asked.insert(id).second && found->second->peerIsTaking()) {
        table.moved(id, 0, Clock::now());
        again = true;
        break;
      }
      drop(id);
    }
  }
}

std::shared_ptr<ServerConnection> ServerConnection::start(ServerCore& core, ConnectionTable::Id id, tcp::socket socket,
                                                          std::string peer, asio::ssl::context* tls, bool busy) {
  if (tls) {
    using Tls = asio::ssl::stream<tcp::socket>;
    auto connection =
        std::make_shared<StreamConnection<Tls>>(core, id, Tls(std::move(socket), *tls), std::move(peer), busy);
    connection->run();
    return connection;
  }
  auto connection = std::make_shared<StreamConnection<tcp::socket>>(core, id, std::move(socket), std::move(peer), busy);
  connection->run();
  return connection;
}

}  // namespace vigil::cloud
