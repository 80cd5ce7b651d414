/*
 * Turns each call into a piece of work for the queue's thread, paired with a handler for its
 * result. Work may use the session but not the user or the lists of listeners, which belong to the
 * main loop and have no lock. The main loop must keep calling deliver(), which starts polls that
 * are due and then has the queue deliver. Listening is built on polling: a watch reads its path
 * again and again and reports only what differs from the last report.
 */
#include "platform/cloud/cloud_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "platform/cloud/account_key.h"
#include "platform/cloud/cloud_session.h"
#include "platform/cloud/request_queue.h"

namespace vigil {
namespace {

constexpr int64_t kPollIntervalMs = 3000;

std::unique_ptr<Transport> makeTransport(const CloudOptions& options) {
  // "off" gives no transport at all, an empty endpoint the embedded service, and anything else is
  // taken as an HTTP endpoint.
  if (options.endpoint == "off") return nullptr;
  return options.endpoint.empty() ? makeEmbeddedTransport(options.dataDirectory) : makeHttpTransport(options.endpoint);
}

std::string inDatabase(const std::string& path) { return "/db/" + path; }

// The listeners that are still subscribed, held so that one of them may end its subscription.
template <class Listener>
std::vector<std::shared_ptr<Listener>> subscribed(std::vector<std::weak_ptr<Listener>>& listeners) {
  // Must come first: making a shared_ptr from an expired weak_ptr throws. The result is a copy, so
  // a listener may also subscribe another one while the caller loops.
  std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
  return {listeners.begin(), listeners.end()};
}

// The main loop's half of the client. The session belongs to the queue's thread.
class QueuedClient final : public CloudClient {
 public:
  // The pause callback uses queue_, which is built after session_, so the session must not call it
  // from its own constructor.
  explicit QueuedClient(const CloudOptions& options)
      : options_(options), session_(makeTransport(options), [this](int64_t ms) { return queue_.pause(ms); }) {}

  void deliver() override {
    // Nobody else writes to the embedded service, so there the client's own writes prompt the polls.
    if (!watches_.empty() && !staysOnDevice() && std::abs(options_.clock() - lastPollMs_) >= kPollIntervalMs) {
      pollWatches();
    }
    queue_.deliver(options_.waitForAnswers, options_.clock());
  }

  bool staysOnDevice() const override { return options_.endpoint.empty(); }

  void authenticatePlayer(CloudHandler done) override {
    const auto readKey = [this] {
      // Comes before the key is loaded, since loading makes the key file on first use; if this
      // throws, no file is made.
      session_.requireNetwork();
      return *CloudValue::parse(CloudValue::quote(loadAccountKey(options_.dataDirectory)));
    };
    submit(readKey, std::move(done));
  }

  void signInWithIdToken(const std::string& idToken, CloudHandler done) override {
    signIn(authRequest("key", {{"key", idToken}}), std::move(done));
  }

  void signInWithEmail(const std::string& email, const std::string& password, CloudHandler done) override {
    signIn(authRequest("email", {{"email", email}, {"password", password}}), std::move(done));
  }

  void createUser(const std::string& email, const std::string& password, CloudHandler done) override {
    signIn(authRequest("create", {{"email", email}, {"password", password}}), std::move(done));
  }

  void signInAnonymously(CloudHandler done) override { signIn(authRequest("anonymous", {}), std::move(done)); }

  void signOut() override {
    // The user stays current until the result is delivered, and is then cleared even if the work
    // failed.
    perform([this] { session_.signOut(); }, [this](const CloudResult&) { setUser(std::nullopt); });
  }

  const std::optional<CloudUser>& currentUser() const override { return user_; }

  CloudSubscription onUserChanged(std::function<void()> listener) override {
    // The caller's subscription is the only owner, as the list holds a weak_ptr; dropping it ends
    // the listening.
    auto held = std::make_shared<std::function<void()>>(std::move(listener));
    userListeners_.push_back(held);
    return held;
  }

  void read(const std::string& path, CloudHandler done) override { call({"GET", inDatabase(path)}, std::move(done)); }

  void write(const std::string& path, std::string json, CloudHandler done) override {
    call({"PUT", inDatabase(path), std::move(json)}, std::move(done));
    // After the call, so that the polls are queued behind the write and can find the new value.
    noteOwnWrite();
  }

  void update(const std::string& path, const Changes& changes, CloudHandler done) override {
    call({"PATCH", inDatabase(path), recordJson(changes)}, std::move(done));
    noteOwnWrite();
  }

  void transact(const std::string& path, Transaction change, CloudHandler done) override {
    perform([this, path, change] { session_.transact(inDatabase(path), change); }, std::move(done));
    noteOwnWrite();
  }

  std::string pushKey() override {
    // Keys keep rising even within one millisecond or when the clock goes back: two calls at 1000
    // give 1000 and 1001. Zero padding makes text order match number order, as in "-0000000000ff"
    // for 255.
    lastPushKey_ = std::max(lastPushKey_ + 1, options_.clock());
    return fmt::format("-{:012x}", lastPushKey_);
  }

  CloudSubscription listen(const std::string& path, CloudHandler changed) override {
    auto watch = std::make_shared<Watch>(Watch{path, std::move(changed)});
    watches_.push_back(watch);
    poll(watch);
    return watch;
  }

 private:
  struct Watch {
    std::string path;
    CloudHandler changed;
    std::optional<std::string> reported{};  // The value's JSON or the error, as last reported.
    bool polling = false;
  };

  // The clock is read here because it belongs to the main loop.
  void submit(RequestQueue::Work work, CloudHandler done) {
    const auto timed = [this, nowMs = options_.clock(), work = std::move(work)] {
      session_.setTime(nowMs);
      return work();
    };
    queue_.add(timed, std::move(done));
  }

  void perform(std::function<void()> work, CloudHandler done) {
    const auto withoutValue = [work = std::move(work)] {
      work();
      return CloudValue();
    };
    submit(withoutValue, std::move(done));
  }

  void call(cloud::Request request, CloudHandler done) {
    submit([this, request = std::move(request)] { return session_.call(request); }, std::move(done));
  }

  void signIn(const cloud::Request& request, CloudHandler done) {
    // Shared by both halves: the work fills it on the queue's thread, and the handler reads it
    // afterwards. A failed sign-in leaves the former user in place.
    auto user = std::make_shared<CloudUser>();
    perform([this, request, user] { *user = session_.signIn(request); },
            [this, user, done = std::move(done)](const CloudResult& result) {
              // Set before `done` runs, so that the handler already finds the new currentUser().
              if (result.ok()) setUser(*user);
              if (done) done(result);
            });
  }

  void setUser(const std::optional<CloudUser>& user) {
    if (user == user_) return;
    user_ = user;
    for (const auto& listener : subscribed(userListeners_)) (*listener)();
  }

  void noteOwnWrite() {
    if (staysOnDevice()) pollWatches();
  }

  void pollWatches() {
    lastPollMs_ = options_.clock();
    for (const auto& watch : subscribed(watches_)) {
      // On the device a poll goes out even while another is pending, because that one may have
      // been queued ahead of the write and would miss it.
      if (!watch->polling || staysOnDevice()) poll(watch);  // Polls must not pile up on a slow server.
    }
  }

  void poll(const std::shared_ptr<Watch>& watch) {
    watch->polling = true;
    // The pending read holds the watch weakly, so an answer that arrives after the subscription
    // has ended is dropped.
    read(watch->path, [weak = std::weak_ptr(watch)](const CloudResult& result) {
      const std::shared_ptr<Watch> live = weak.lock();
      if (!live) return;
      live->polling = false;
      const std::string& found = result.ok() ? result.value.json : result.error;
      // Nothing is reported yet at first, so the first answer always counts. Answers of 5, 5 and 7
      // call `changed` twice; an error that repeats is likewise told once.
      if (std::exchange(live->reported, found) != found) live->changed(result);
    });
  }

  const CloudOptions options_;
  std::optional<CloudUser> user_;
  std::vector<std::weak_ptr<std::function<void()>>> userListeners_;
  std::vector<std::weak_ptr<Watch>> watches_;
  int64_t lastPollMs_ = 0;
  int64_t lastPushKey_ = 0;
  CloudSession session_;
  RequestQueue queue_;  // Last, so that its thread ends before what it uses.
};

}  // namespace

std::unique_ptr<CloudClient> makeCloudClient(const CloudOptions& options) {
  return std::make_unique<QueuedClient>(options);
}

}  // namespace vigil
