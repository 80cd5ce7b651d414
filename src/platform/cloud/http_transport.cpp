#include <arpa/inet.h>
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <regex>

#include "platform/cloud/transport.h"

namespace vigil {
namespace {

constexpr std::chrono::seconds kConnectTime(3);
constexpr std::chrono::seconds kSilenceTime(5);
constexpr std::chrono::seconds kAnswerTime(20);
// The server closes a connection that has waited 10 s for its next request; one that has waited
// less is used again, so that the game's polls do not each open a connection and a TLS session.
constexpr std::chrono::seconds kIdleTime(5);
constexpr size_t kMaxAnswerBytes = 2 * cloud::kMaxAccountBytes;
constexpr int kLastPort = 65535;

bool isLoopback(const std::string& host) {
  in_addr address{};
  if (::inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

// The URL without its closing slash, once it is known to be safe for credentials.
std::string checkedOrigin(const std::string& url) {
  const std::regex form(R"(((https?)://(\[[0-9a-fA-F:]+\]|[A-Za-z0-9.-]+)(?::(\d{1,5}))?)/?)");
  std::smatch parts;
  if (!std::regex_match(url, parts, form) || (parts[4].matched && std::stoi(parts[4]) > kLastPort)) {
    throw std::invalid_argument("the cloud endpoint must be empty, \"off\" or https://HOST[:PORT]");
  }
  if (parts[2] == "http" && !isLoopback(parts[3])) {
    throw std::invalid_argument("the cloud endpoint " + url +
                                " would expose credentials: use https for other machines");
  }
  return parts[1];
}

// The seconds of a Retry-After that gives them, else 0; its other form, a date, is not used here.
int64_t retryAfterSeconds(const std::string& header) {
  constexpr int64_t kLongest = 24 * 60 * 60;  // Far more than anyone waits, and far from overflow.
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), seconds);
  if (header.empty() || end != header.data() + header.size()) return 0;
  return error == std::errc::result_out_of_range ? kLongest : std::clamp<int64_t>(seconds, 0, kLongest);
}

class HttpTransport : public Transport {
 public:
  explicit HttpTransport(const std::string& url) : client_(checkedOrigin(url)) {
    std::signal(SIGPIPE, SIG_IGN);  // A server that dies in mid-request must not take the game along.
    client_.enable_server_certificate_verification(true);
    client_.set_tcp_nodelay(true);
    client_.set_connection_timeout(kConnectTime);
    client_.set_read_timeout(kSilenceTime);
    client_.set_write_timeout(kSilenceTime);
    client_.set_keep_alive(true);
  }

  cloud::Response send(const cloud::Request& request, int64_t) override {
    httplib::Request out;
    out.method = request.method;
    out.path = request.path;
    out.body = request.body;
    if (!request.body.empty()) out.set_header("Content-Type", "application/json");
    if (!request.token.empty()) out.set_header("Authorization", "Bearer " + request.token);
    if (!request.ifMatch.empty()) out.set_header("If-Match", request.ifMatch);

    std::string body;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    out.content_receiver = [&](const char* bytes, size_t count, uint64_t, uint64_t) {
      return body.append(bytes, count).size() <= kMaxAnswerBytes && std::chrono::steady_clock::now() < deadline;
    };
    const auto now = std::chrono::steady_clock::now();
    if (now - lastSent_ > kIdleTime) client_.stop();
    lastSent_ = now;
    const httplib::Result answer = client_.send(out);
    if (!answer) {
      throw std::runtime_error("no answer from the server (" + to_string(answer.error()) + ")");
    }
    return {answer->status, std::move(body), answer->get_header_value("ETag"),
            retryAfterSeconds(answer->get_header_value("Retry-After"))};
  }

 private:
  httplib::Client client_;
  std::chrono::steady_clock::time_point lastSent_{};
};

}  // namespace

std::unique_ptr<Transport> makeHttpTransport(const std::string& url) { return std::make_unique<HttpTransport>(url); }

}  // namespace vigil
