/*
 * Relays HTTP between a device and a server, and answers chosen requests itself. The relay's
 * server runs on a thread of its own and hands each request to `pass()`, which consults the
 * current rule and then either refuses or forwards. Tests change the rule from their own thread,
 * so it is guarded by the relay's mutex.
 */
#include "support/flaky_link.h"

#include <httplib.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace vigil {

constexpr int kBadGateway = 502;

struct FlakyLink::Relay {
  // The server sees the requests come from the link's own address.
  Relay(const std::string& server, const std::string& address) : client(server) { client.set_interface(address); }

  // The rule is checked under a lock that is released before the second one is taken, as the mutex
  // is not recursive. For the same reason a `Choice` must not call back into the link.
  void pass(const httplib::Request& in, httplib::Response& out) {
    {
      const std::lock_guard lock(mutex);
      // Requests on one kept-alive connection share a port, so the set's size counts connections.
      // Refused requests count too.
      devicePorts.insert(in.remote_port);
      if (refused && refused(in.method, in.path)) {
        out.status = refusal;
        if (refusal != kBadGateway) out.set_content(R"({"error":"the server is busy"})", "application/json");
        if (!retryAfter.empty()) out.set_header("Retry-After", retryAfter);
        return;
      }
    }
    httplib::Request on;
    on.method = in.method;
    on.path = in.path;
    on.body = in.body;
    for (const char* header : {"Authorization", "If-Match", "Content-Type"}) {
      if (in.has_header(header)) on.set_header(header, in.get_header_value(header));
    }
    const std::lock_guard lock(mutex);  // One request at a time, as the game sends them.
    const httplib::Result answer = client.send(on);
    // An unreachable server looks to the device just like a lost request.
    if (!answer) {
      out.status = kBadGateway;
      return;
    }
    out.status = answer->status;
    out.set_content(answer->body, "application/json");
    if (answer->has_header("ETag")) out.set_header("ETag", answer->get_header_value("ETag"));
  }

  httplib::Server server;
  httplib::Client client;
  mutable std::mutex mutex;
  Choice refused;
  int refusal = kBadGateway;
  std::string retryAfter;
  std::set<int> devicePorts;
  std::thread thread;
};

FlakyLink::FlakyLink(const std::string& server, const std::string& address)
    : relay_(std::make_unique<Relay>(server, address)) {
  const auto pass = [relay = relay_.get()](const httplib::Request& in, httplib::Response& out) {
    relay->pass(in, out);
  };
  // Connections are kept for many requests, since each new one would raise `connections()`.
  relay_->server.set_keep_alive_max_count(1000);
  relay_->server.Get("/.*", pass).Post("/.*", pass).Put("/.*", pass).Patch("/.*", pass);
  // Bound before the thread starts, so the port is known for the url, and a failure leaves no
  // thread to join.
  const int port = relay_->server.bind_to_any_port(address);
  if (port < 0) throw std::runtime_error("cannot listen on " + address);
  url_ = "http://" + address + ":" + std::to_string(port);
  relay_->thread = std::thread([relay = relay_.get()] { relay->server.listen_after_bind(); });
  // A stop before the server runs would be lost, and the thread would never end.
  while (!relay_->server.is_running()) std::this_thread::yield();
}

FlakyLink::~FlakyLink() {
  relay_->server.stop();
  // The thread and the handlers use the relay through a plain pointer, so it may be freed only
  // after this.
  relay_->thread.join();
}

void FlakyLink::lose(Choice which) { refuse(std::move(which), kBadGateway); }

// Replaces the earlier rule as a whole, and waits while a request is being forwarded. An empty
// `which` lets everything through again.
void FlakyLink::refuse(Choice which, int status, const std::string& retryAfter) {
  const std::lock_guard lock(relay_->mutex);
  relay_->refused = std::move(which);
  relay_->refusal = status;
  relay_->retryAfter = retryAfter;
}

size_t FlakyLink::connections() const {
  const std::lock_guard lock(relay_->mutex);
  return relay_->devicePorts.size();
}

}  // namespace vigil
