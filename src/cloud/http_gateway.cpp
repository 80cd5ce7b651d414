#include "cloud/http_gateway.h"

#include <boost/beast/http/status.hpp>
#include <cstdio>

#include "cloud/request_reader.h"
#include "cloud/service.h"

namespace vigil::cloud {

Response answer(Service& service, const Request& request) {
  Response response = service.handle(request, systemTimeMs());
  if (response.status == kUnavailable) std::fprintf(stderr, "%s\n", response.body.c_str());
  return response;
}

std::string answerHead(const Response& response) {
  namespace http = boost::beast::http;
  const std::string_view reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(response.status)));
  std::string bytes = "HTTP/1.1 " + std::to_string(response.status) + " " + std::string(reason) + "\r\n";
  bytes += "Cache-Control: no-store\r\nConnection: close\r\n";
  bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  bytes += "Content-Type: application/json\r\n";
  if (!response.etag.empty()) bytes += "ETag: " + response.etag + "\r\n";
  if (response.retryAfterSeconds > 0) bytes += "Retry-After: " + std::to_string(response.retryAfterSeconds) + "\r\n";
  bytes += "\r\n";
  return bytes;
}

std::string answerBytes(const Response& response, bool withBody) {
  return answerHead(response) + (withBody ? response.body : "");
}

std::string serveBytes(Service& service, std::string_view request, const std::string& peer) {
  RequestReader reader;
  reader.take(request);
  reader.end();
  if (reader.state() == RequestReader::State::kRefused) return answerBytes(reader.refusal());
  if (reader.state() != RequestReader::State::kWhole) return "";
  const bool withBody = !reader.headersOnly();
  return answerBytes(answer(service, reader.request(peer)), withBody);
}

}  // namespace vigil::cloud
