#include "cloud/http_gateway.h"

#include <httplib.h>

#include <cstdio>

#include "cloud/service.h"

namespace vigil::cloud {
namespace {

constexpr std::string_view kBearer = "Bearer ";
constexpr size_t kMaxPathBytes = 1024;

void send(const Response& answer, httplib::Response& out) {
  out.status = answer.status;
  out.set_content(answer.body, "application/json");
  out.set_header("Cache-Control", "no-store");
  if (!answer.etag.empty()) out.set_header("ETag", answer.etag);
  if (answer.retryAfterSeconds > 0) out.set_header("Retry-After", std::to_string(answer.retryAfterSeconds));
}

bool carriesBody(const httplib::Request& in) {
  return (in.method == "POST" || in.method == "PUT" || in.method == "PATCH") &&
         (in.has_header("Content-Length") || in.has_header("Transfer-Encoding"));
}

// Answers are always whole and plain, whatever the caller would prefer.
void dropPreferences(httplib::Request& in) {
  in.ranges.clear();
  in.headers.erase("Accept-Encoding");
}

// The library's handlers are shared by every connection, and each request is served on one thread
// from start to end, so the thread tells them whose request it is.
thread_local RequestProgress* progress = nullptr;

}  // namespace

class HttpGateway::Routes : private httplib::Server {
 public:
  explicit Routes(Service& service) : service_(service) {
    set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) {
      return answerFromHeaders(in, out) ? HandlerResponse::Handled : HandlerResponse::Unhandled;
    });
    const auto withBody = [this](const httplib::Request& in, httplib::Response& out,
                                 const httplib::ContentReader& reader) { send(answerWithBody(in, reader), out); };
    Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody);
    set_error_handler([](const httplib::Request& in, httplib::Response& out) {
      // The library would cut the reason down to the good part of a bad Range header.
      dropPreferences(const_cast<httplib::Request&>(in));
      if (out.body.empty()) send(failure(out.status, "the request is malformed"), out);
    });
  }

  void serve(httplib::Stream& stream, RequestProgress& owner) {
    progress = &owner;
    bool closed = false;
    process_request(stream, /*close_connection=*/true, closed, dropPreferences);
    progress = nullptr;
  }

 private:
  // Everything but a well-formed request with a body ends here, before the library reads on.
  bool answerFromHeaders(const httplib::Request& in, httplib::Response& out) {
    if (in.path.size() > kMaxPathBytes) {
      send(failure(kBadRequest, "the path is too long"), out);
    } else if (in.has_header("Content-Encoding") || in.is_multipart_form_data()) {
      send(failure(kUnsupportedMediaType, "send the body as plain JSON"), out);
    } else if (!carriesBody(in)) {
      send(answer(in, ""), out);
    } else {
      progress->headersRead();
      return false;
    }
    return true;
  }

  // The library's own limit believes Content-Length, so the bytes are counted here.
  Response answerWithBody(const httplib::Request& in, const httplib::ContentReader& reader) {
    std::string body;
    const bool whole =
        reader([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= kMaxBodyBytes; });
    if (body.size() > kMaxBodyBytes) return failure(kTooLarge, "the body is too large");
    return whole ? answer(in, std::move(body)) : failure(kBadRequest, "the body is incomplete");
  }

  Response answer(const httplib::Request& in, std::string body) {
    // One that is given up is not answered, so it must change nothing.
    if (!progress->requestRead()) return {kNoAnswer};
    const std::string authorization = in.get_header_value("Authorization");
    const std::string token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
    // The peer is the socket's, never a header's: anyone could send one.
    Response response = service_.handle(
        {in.method, in.path, std::move(body), token, in.get_header_value("If-Match"), in.remote_addr}, systemTimeMs());
    if (response.status == kUnavailable) std::fprintf(stderr, "%s\n", response.body.c_str());
    return response;
  }

  Service& service_;
};

HttpGateway::HttpGateway(Service& service) : routes_(std::make_unique<Routes>(service)) {}

HttpGateway::~HttpGateway() = default;

void HttpGateway::serve(httplib::Stream& stream, RequestProgress& progress) { routes_->serve(stream, progress); }

void HttpGateway::serve(httplib::Stream& stream) {
  RequestProgress progress;
  serve(stream, progress);
}

}  // namespace vigil::cloud
