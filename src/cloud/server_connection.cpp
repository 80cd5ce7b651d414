#include "cloud/server_connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <cstdio>
#include <future>
#include <optional>
#include <unordered_set>

#include "cloud/acknowledged_bytes.h"
#include "cloud/http_gateway.h"
#include "cloud/request_reader.h"
#include "cloud/service.h"

namespace vigil::cloud {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using Clock = ConnectionTable::Clock;
using Phase = ConnectionTable::Phase;

// What OpenSSL and Asio hold for a TLS connection once its handshake begins: the session, and the
// buffers of its records on either side.
constexpr uint64_t kTlsStateBytes = 80 * 1024;
// For an answer's status line and headers.
constexpr uint64_t kHeadBytes = 256;
// Far less than the kernel takes of an answer at once: a smaller one is sent whole before its pace
// could matter, and the kernel is not asked what its peer acknowledged.
constexpr uint64_t kTakenAtOnceBytes = 64 * 1024;

bool hashesAPassword(const Request& request) {
  return request.method == "POST" && (request.path == "/auth/email" || request.path == "/auth/create");
}

Response tryAgainLater() { return failure(kUnavailable, "the server is busy; try again later", 1); }

// Whether a read ended for what the peer sent, or for the end of what it sent, rather than for the
// link.
bool aboutTheRequest(const error_code& error) {
  return error.category() == http::make_error_code(http::error::need_more).category() ||
         error == asio::ssl::error::stream_truncated;
}

// Set once the loop has run, or dropped, the handler that holds it.
struct TakenSignal {
  std::promise<void> promise;
  ~TakenSignal() { promise.set_value(); }
};

template <bool kTls>
class StreamConnection final : public ServerConnection {
 public:
  StreamConnection(ServerCore& core, ConnectionTable::Id id, tcp::socket socket, std::string peer,
                   asio::ssl::context* tls, bool busy)
      : core_(core),
        id_(id),
        socket_(std::move(socket)),
        context_(tls),
        peer_(std::move(peer)),
        busy_(busy),
        descriptor_(socket_.native_handle()) {}

  void run() override {
    onLoop([this] { waitForRequest(); });
  }

  void end(bool reset, bool fellBehind) override {
    onLoop([this, reset, fellBehind] { finish(reset, fellBehind); });
  }

  void send(Response response, std::shared_ptr<void> taken) override {
    onLoop([this, response = std::move(response), taken = std::move(taken)]() mutable { answer(std::move(response)); });
  }

  uint64_t acknowledged() const override {
    const int socket = descriptor_.load();
    return socket < 0 ? 0 : acknowledgedBytes(socket);
  }

  // A write that filled the kernel's buffer for the peer left it with no room; room again means
  // that the peer has taken bytes since.
  bool peerIsTaking() const override {
    pollfd socket{.fd = writing_.load(), .events = POLLOUT, .revents = 0};
    return socket.fd >= 0 && ::poll(&socket, 1, 0) == 1 && (socket.revents & POLLOUT) != 0;
  }

 private:
  decltype(auto) stream() {
    if constexpr (kTls) {
      return (*tls_);
    } else {
      return (socket_);
    }
  }

  // Runs `work` on the loop, and drops the connection should it fail.
  template <class Work>
  void onLoop(Work work) {
    asio::post(socket_.get_executor(),
               [self = shared_from_this(), this, work = std::move(work)]() mutable { guarded(work); });
  }

  template <class Work>
  void guarded(Work& work) {
    try {
      work();
    } catch (const std::exception&) {
      core_.count(Turnaway::kFailed);
      finish(true);
    }
  }

  // A handler for an operation of the socket, which runs on the loop as the socket's executor.
  template <class Handler>
  auto handler(Handler next) {
    return [self = shared_from_this(), this, next = std::move(next)](auto&&... results) mutable {
      if (ended_) return;
      auto work = [&] { next(results...); };
      guarded(work);
    };
  }

  uint64_t tlsBytes() const { return tls_ ? kTlsStateBytes : 0; }

  // Until a byte arrives, the connection holds no buffer, nor any TLS state.
  void waitForRequest() {
    if (reader_.buffer().size() > 0) return read();
    socket_.async_wait(tcp::socket::wait_read, handler([this](error_code error) {
                         if (error) return finish(true);
                         if constexpr (kTls) {
                           if (!tls_) return handshake();
                         }
                         read();
                       }));
  }

  void handshake() {
    tls_.emplace(socket_, *context_);
    if (!core_.hold(id_, tlsBytes())) return;
    tls_->async_handshake(asio::ssl::stream_base::server, handler([this](error_code error) {
                            if (error) return finish(true);
                            read();
                          }));
  }

  void read() {
    http::async_read_some(stream(), reader_.buffer(), reader_.parser(),
                          handler([this](error_code error, size_t count) { received(error, count); }));
  }

  void received(error_code error, size_t count) {
    if (count > 0 && !(core_.moved(id_, count) && core_.hold(id_, reader_.heldBytes() + tlsBytes()))) return;
    if (error && !aboutTheRequest(error)) return finish(true);
    reader_.parsed(error);
    using State = RequestReader::State;
    const State state = reader_.state();
    if (state == State::kNothing) return finish(false);
    if (busy_ && state != State::kHeaders) {
      core_.count(Turnaway::kBusy);
      return answer(tryAgainLater());
    }
    if (state == State::kRefused) return answer(reader_.refusal());
    if (state == State::kWhole) return serve();
    if (reader_.wantsContinue()) return sendContinue();
    read();
  }

  void sendContinue() {
    continue_.emplace(http::status::continue_, 11);
    http::async_write(stream(), *continue_, handler([this](error_code error, size_t) {
                        continue_.reset();
                        if (error) return finish(true);
                        read();
                      }));
  }

  // A request that has arrived whole is answered, unless what the connections hold leaves no room.
  void serve() {
    if (!core_.enter(id_, Phase::kServing)) return;
    headersOnly_ = reader_.headersOnly();
    keepAlive_ = reader_.keepsAlive();
    Request request = reader_.request(peer_);
    if (!core_.hold(id_, request.body.size() + tlsBytes())) return;
    if (core_.overBudget()) {
      core_.count(Turnaway::kBusy);
      return answer(tryAgainLater());
    }
    core_.serve(id_, peer_, std::move(request), asio::make_work_guard(socket_.get_executor()));
  }

  // The body is sent from where the service made it, so that a large one is held only once.
  void answer(Response response) {
    keepAlive_ = keepAlive_ && !busy_ && !core_.stopping;
    unsent_ = kHeadBytes + response.body.size();
    message_.emplace(answerMessage(std::move(response), !headersOnly_, keepAlive_));
    serializer_.emplace(*message_);
    followed_ = unsent_ > kTakenAtOnceBytes;
    if (!core_.enter(id_, Phase::kSending, followed_) || !core_.hold(id_, unsent_ + tlsBytes())) return;
    write();
  }

  void write() {
    http::async_write_some(stream(), *serializer_, handler([this](error_code error, size_t count) {
                             if (error) return finish(true);
                             wrote(count);
                           }));
  }

  // A write orders it among those that the budget may drop, but what the kernel takes of a large
  // answer is no sign of the peer's reading: its pace is what the peer acknowledges, which the sweep
  // asks the kernel for.
  void wrote(size_t count) {
    unsent_ -= std::min<uint64_t>(unsent_, count);
    if (!serializer_->is_done()) writing_ = socket_.native_handle();
    if (!core_.moved(id_, followed_ ? 0 : count) || !core_.hold(id_, unsent_ + tlsBytes())) return;
    if (!serializer_->is_done()) return write();
    writing_ = -1;
    serializer_.reset();
    message_.reset();
    if (keepAlive_ && !core_.stopping) return nextRequest();
    if (!core_.enter(id_, Phase::kClosing)) return;
    if constexpr (kTls) {
      tls_->async_shutdown(handler([this](error_code) { letThePeerFinish(); }));
    } else {
      letThePeerFinish();
    }
  }

  void nextRequest() {
    reader_.next();
    headersOnly_ = false;
    keepAlive_ = false;
    if (!core_.enter(id_, Phase::kReceiving) || !core_.hold(id_, reader_.heldBytes() + tlsBytes())) return;
    waitForRequest();
  }

  // Closing on unread input would reset the connection, which could destroy the answer on its way,
  // so what the peer still sends is read and dropped until it closes, or the table's time is up.
  void letThePeerFinish() {
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    drain();
  }

  void drain() {
    socket_.async_wait(tcp::socket::wait_read, handler([this](error_code error) {
                         std::array<char, 512> bytes;
                         error_code read;
                         if (!error) socket_.read_some(asio::buffer(bytes), read);
                         if (error || read) return finish(false);
                         drain();
                       }));
  }

  // Only once it has gone from the table, or as it goes.
  void finish(bool reset, bool fellBehind = false) {
    if (ended_) return;
    ended_ = true;
    // Before it leaves the table, whose lock the kernel is asked under, and so before it closes.
    descriptor_ = -1;
    writing_ = -1;
    core_.forget(id_);
    // One that waits for its next request has lost nothing.
    const bool waited = reader_.idle() && !serializer_;
    if (waited) reset = false;
    if (fellBehind && !waited) core_.count(Turnaway::kFellBehind);
    error_code ignored;
    if (reset) socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    socket_.close(ignored);
  }

  ServerCore& core_;
  ConnectionTable::Id id_;
  tcp::socket socket_;
  asio::ssl::context* context_;
  std::optional<asio::ssl::stream<tcp::socket&>> tls_;
  std::string peer_;
  bool busy_;
  bool ended_ = false;
  bool headersOnly_ = false;
  bool keepAlive_ = false;
  RequestReader reader_;
  std::optional<http::response<http::empty_body>> continue_;
  std::optional<AnswerMessage> message_;
  std::optional<http::response_serializer<http::string_body>> serializer_;
  uint64_t unsent_ = 0;
  bool followed_ = false;  // Whether its pace is what its peer acknowledges.
  // The socket until it ends, for acknowledged().
  std::atomic<int> descriptor_;
  // The socket while part of an answer has been written and more waits, for peerIsTaking().
  std::atomic<int> writing_ = -1;
};

std::vector<std::unique_ptr<asio::io_context>> loopsForEachCore() {
  std::vector<std::unique_ptr<asio::io_context>> loops;
  for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
    loops.push_back(std::make_unique<asio::io_context>(1));
  }
  return loops;
}

}  // namespace

ServerCore::ServerCore(Service& service, size_t maxConnections, uint64_t maxHeldBytes)
    : loops(loopsForEachCore()),
      loop(*loops.front()),
      service(service),
      maxHeldBytes(maxHeldBytes),
      table_(maxConnections, maxHeldBytes),
      largeAnswers(kLargeAnswerWorkers, maxConnections, maxConnections),
      workers(kWorkers, maxConnections, maxConnections) {}

// The worker knows the connection by its id alone, so that the connection ends on its loop.
struct ServerCore::Work {
  Id id;
  std::string peer;
  Request request;
  LoopGuard alive;
  bool password = false;
  uint64_t answerBytes = 0;  // Once known to be large.
};

void ServerCore::serve(Id id, const std::string& peer, Request request, LoopGuard alive) {
  const bool password = hashesAPassword(request);
  auto pending = std::make_shared<Work>(Work{id, peer, std::move(request), std::move(alive), password});
  (password ? passwords : workers).add(peer, [this, pending](bool admitted) { return work(pending, admitted); });
}

// Its peer is charged for what it moved, so that those that ask for much wait behind those that do not.
uint64_t ServerCore::work(const std::shared_ptr<Work>& pending, bool admitted) {
  Work& job = *pending;
  const uint64_t asked = job.request.body.size();
  try {
    if (!admitted) {
      answered(
          job.id,
          job.password ? failure(kTooManyRequests, "too many sign-ins at once; try again later", 1) : tryAgainLater(),
          false);
      return asked;
    }
    if (job.answerBytes == 0 && !job.password) {
      const uint64_t bytes = service.answerBytes(job.request, systemTimeMs());
      if (bytes >= kLargeAnswerBytes) {
        job.answerBytes = bytes;
        largeAnswers.add(job.peer, [this, pending](bool admitted) { return work(pending, admitted); });
        return asked;
      }
    }
    if (job.answerBytes > 0 && !reserve(job.id, kHeadBytes + job.answerBytes)) {
      answered(job.id, tryAgainLater(), true);
      return asked;
    }
    Response response = cloud::answer(service, job.request);
    const uint64_t cost = asked + response.body.size();
    answered(job.id, std::move(response), true);
    return cost;
  } catch (const std::exception&) {
    drop(job.id, true, Turnaway::kFailed);
    return asked;
  }
}

bool ServerCore::reserve(Id id, uint64_t bytes) {
  std::vector<std::shared_ptr<ServerConnection>> dropped;
  bool room = false;
  {
    std::unique_lock lock(mutex_);
    // Dropping others would be in vain while those that may not go leave too little room.
    const auto fits = [&] { return table_.heldBytes() - table_.sheddableBytes() + bytes <= maxHeldBytes; };
    roomMade_.wait_for(lock, kRoomWait, [&] { return fits() || !open_.contains(id); });
    if (open_.contains(id) && fits()) {
      table_.hold(id, table_.heldBytes(id) + bytes);
      keepToBudget(dropped);
      room = true;
    } else if (open_.contains(id)) {
      count(Turnaway::kBusy);
    }
  }
  count(Turnaway::kOverBudget, dropped.size());
  for (const auto& connection : dropped) connection->end(true);
  return room;
}

std::shared_ptr<ServerConnection> ServerCore::admit(
    const std::string& peer, const std::function<std::shared_ptr<ServerConnection>(Id, bool busy)>& make) {
  std::shared_ptr<ServerConnection> madeRoom;
  std::shared_ptr<ServerConnection> connection;
  bool busy = false;
  {
    const std::lock_guard lock(mutex_);
    if (table_.full()) {
      const auto room = table_.roomFor(peer);
      if (room) madeRoom = unlist(*room);
      busy = !room;
    }
    const Id id = table_.open(peer, Clock::now());
    connection = make(id, busy);
    open_[id].connection = connection;
  }
  if (madeRoom) {
    count(Turnaway::kMadeRoom);
    madeRoom->end(true);
  }
  return connection;
}

std::shared_ptr<ServerConnection> ServerCore::unlist(Id id) {
  const auto found = open_.find(id);
  if (found == open_.end()) return nullptr;
  std::shared_ptr<ServerConnection> connection = std::move(found->second.connection);
  open_.erase(found);
  sending_.erase(id);
  table_.close(id);
  roomMade_.notify_all();
  return connection;
}

bool ServerCore::enter(Id id, ConnectionTable::Phase phase, bool followAcknowledged) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(id);
  if (found == open_.end()) return false;
  table_.enter(id, phase, Clock::now());
  roomMade_.notify_all();
  sending_.erase(id);
  if (followAcknowledged) {
    // What the peer acknowledged before counts for nothing in the new phase.
    found->second.acknowledged = found->second.connection->acknowledged();
    sending_.insert(id);
  }
  return true;
}

// What the peer of an answer on its way has acknowledged since it was last asked counts for its
// pace.
void ServerCore::countAcknowledged(Id id) {
  const auto found = open_.find(id);
  if (found == open_.end()) return;
  const uint64_t acknowledged = found->second.connection->acknowledged();
  if (acknowledged <= found->second.acknowledged) return;
  table_.earned(id, acknowledged - found->second.acknowledged, Clock::now());
  found->second.acknowledged = acknowledged;
}

bool ServerCore::moved(Id id, uint64_t bytes) {
  const std::lock_guard lock(mutex_);
  if (!open_.contains(id)) return false;
  table_.moved(id, bytes, Clock::now());
  return true;
}

bool ServerCore::hold(Id id, uint64_t bytes) {
  std::vector<std::shared_ptr<ServerConnection>> dropped;
  bool kept = false;
  {
    const std::lock_guard lock(mutex_);
    if (open_.contains(id)) {
      table_.hold(id, bytes);
      keepToBudget(dropped);
      kept = open_.contains(id);
    }
  }
  count(Turnaway::kOverBudget, dropped.size());
  for (const auto& connection : dropped) connection->end(true);
  return kept;
}

// One whose peer reads is passed over, so that another goes in its place; each is asked once.
void ServerCore::keepToBudget(std::vector<std::shared_ptr<ServerConnection>>& dropped) {
  std::unordered_set<Id> asked;
  for (bool again = true; again;) {
    again = false;
    for (const Id id : table_.overBudget()) {
      const auto found = open_.find(id);
      if (found != open_.end() && asked.insert(id).second && found->second.connection->peerIsTaking()) {
        table_.moved(id, 0, Clock::now());
        again = true;
        break;
      }
      if (auto connection = unlist(id)) dropped.push_back(std::move(connection));
    }
  }
}

bool ServerCore::overBudget() {
  const std::lock_guard lock(mutex_);
  return table_.heldBytes() > maxHeldBytes;
}

void ServerCore::drop(Id id, bool reset, Turnaway why) {
  std::shared_ptr<ServerConnection> connection;
  {
    const std::lock_guard lock(mutex_);
    connection = unlist(id);
  }
  if (!connection) return;
  count(why);
  connection->end(reset);
}

void ServerCore::forget(Id id) {
  std::shared_ptr<ServerConnection> connection;  // Released outside the lock.
  const std::lock_guard lock(mutex_);
  connection = unlist(id);
}

void ServerCore::answered(Id id, Response response, bool byAWorker) {
  std::shared_ptr<ServerConnection> connection;
  std::vector<std::shared_ptr<ServerConnection>> dropped;
  {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(id);
    if (found == open_.end()) return;
    // The answer counts against the budget from now, while it waits for the connection's turn, and
    // may go with it.
    table_.enter(id, ConnectionTable::Phase::kSending, Clock::now());
    sending_.erase(id);
    table_.hold(id, kHeadBytes + response.body.size());
    roomMade_.notify_all();
    keepToBudget(dropped);
    if (open_.contains(id)) connection = found->second.connection;
  }
  count(Turnaway::kOverBudget, dropped.size());
  for (const auto& other : dropped) other->end(true);
  if (!connection) return;
  auto signal = std::make_shared<TakenSignal>();
  std::future<void> taken = signal->promise.get_future();
  connection->send(std::move(response), std::move(signal));
  if (byAWorker) taken.wait();
}

void ServerCore::sweep(bool all) {
  std::vector<std::pair<std::shared_ptr<ServerConnection>, bool>> late;
  {
    const std::lock_guard lock(mutex_);
    for (const Id id : sending_) countAcknowledged(id);
    const auto now = Clock::now();
    std::vector<Id> ids;
    if (all) {
      for (const auto& [id, connection] : open_) ids.push_back(id);
    } else {
      ids = table_.late(now);
    }
    for (const Id id : ids) {
      const bool reset = table_.phase(id) != ConnectionTable::Phase::kClosing;
      if (auto connection = unlist(id)) late.emplace_back(std::move(connection), reset);
    }
  }
  for (const auto& [connection, reset] : late) connection->end(reset, reset);
}

size_t ServerCore::dropReceiving() {
  std::vector<std::shared_ptr<ServerConnection>> receiving;
  size_t left = 0;
  {
    const std::lock_guard lock(mutex_);
    std::vector<Id> ids;
    for (const auto& [id, connection] : open_) {
      if (table_.phase(id) == ConnectionTable::Phase::kReceiving) ids.push_back(id);
    }
    for (const Id id : ids) receiving.push_back(unlist(id));
    left = open_.size();
  }
  for (const auto& connection : receiving) connection->end(false);
  return left;
}

size_t ServerCore::size() {
  const std::lock_guard lock(mutex_);
  return open_.size();
}

void ServerCore::reportRefusals() {
  // What was turned away, and what became of it.
  static constexpr std::array<std::pair<const char*, const char*>, kTurnawayKinds> kWhat = {{
      {"connection", "dropped for falling behind"},
      {"connection", "dropped to make room at --max-connections"},
      {"connection", "dropped to keep to --max-buffered-bytes"},
      {"request", "answered 503 as the server was full"},
      {"connection", "not accepted"},
      {"connection", "dropped as its handling failed"},
  }};
  std::string line;
  for (size_t kind = 0; kind < refusals.size(); ++kind) {
    const uint64_t times = refusals[kind].exchange(0);
    if (times == 0) continue;
    const auto [noun, fate] = kWhat[kind];
    line += (line.empty() ? "" : "; ") + std::to_string(times) + " " + noun + (times == 1 ? " " : "s ") + fate;
    if (static_cast<Turnaway>(kind) == Turnaway::kAcceptFailed) {
      line += " (" + error_code(acceptError, boost::system::system_category()).message() + ")";
    }
  }
  if (!line.empty()) std::fprintf(stderr, "vigil-cloud: in the last second, %s\n", line.c_str());
}

std::shared_ptr<ServerConnection> ServerConnection::make(ServerCore& core, ConnectionTable::Id id, tcp::socket socket,
                                                         std::string peer, asio::ssl::context* tls, bool busy) {
  if (tls) return std::make_shared<StreamConnection<true>>(core, id, std::move(socket), std::move(peer), tls, busy);
  return std::make_shared<StreamConnection<false>>(core, id, std::move(socket), std::move(peer), nullptr, busy);
}

}  // namespace vigil::cloud
