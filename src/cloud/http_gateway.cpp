/*
 * Asks the service for a Response, tells stderr when its status is kUnavailable, and turns it into
 * an HTTP message or that message's bytes. serveBytes() runs the whole path in memory, from a
 * request's bytes through RequestReader, answer() and answerBytes().
 */
#include "cloud/http_gateway.h"

#include <boost/beast/http/write.hpp>
#include <cstdio>
#include <sstream>

#include "cloud/request_reader.h"
#include "cloud/service.h"

namespace vigil::cloud {

namespace http = boost::beast::http;

Response answer(Service& service, const Request& request) {
  Response response = service.handle(request, systemTimeMs());
  if (response.status == kUnavailable) std::fprintf(stderr, "%s\n", response.body.c_str());
  return response;
}

AnswerMessage answerMessage(Response response, bool withBody, bool keepAlive) {
  // 11 is HTTP/1.1, where connections persist by default, so keep_alive(false) below has to add
  // "Connection: close".
  AnswerMessage message(http::int_to_status(static_cast<unsigned>(response.status)), 11);
  message.reason(http::obsolete_reason(message.result()));
  message.set(http::field::cache_control, "no-store");
  message.keep_alive(keepAlive);
  // Taken before the body is moved away, and whether or not it is sent: a HEAD answer for a body
  // of 500 bytes says 500 and carries none.
  message.content_length(response.body.size());
  message.set(http::field::content_type, "application/json");
  if (!response.etag.empty()) message.set(http::field::etag, response.etag);
  if (response.retryAfterSeconds > 0) message.set(http::field::retry_after, std::to_string(response.retryAfterSeconds));
  if (withBody) message.body() = std::move(response.body);
  return message;
}

std::string answerBytes(Response response, bool withBody) {
  std::ostringstream bytes;
  bytes << answerMessage(std::move(response), withBody);
  return bytes.str();
}

std::string serveBytes(Service& service, std::string_view request, const std::string& peer) {
  RequestReader reader;
  reader.take(request);
  reader.end();
  if (reader.state() == RequestReader::State::kRefused) return answerBytes(reader.refusal());
  // The bytes ended before the request was whole, so the service is not asked.
  if (reader.state() != RequestReader::State::kWhole) return "";
  const bool withBody = !reader.headersOnly();
  return answerBytes(answer(service, reader.request(peer)), withBody);
}

}  // namespace vigil::cloud
