/*
 * Feeds a connection's bytes to a Beast parser and moves a state from headers to body to whole, or
 * to a refusal. Bytes come in one of two ways: a stream read fills buffer() and reports to
 * parsed(), or take() and end() drive the parser themselves. Once a request is whole or refused,
 * further input does not change its state until next() starts a new parser over the bytes left in
 * buffer_.
 */
#include "cloud/request_reader.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <limits>

namespace vigil::cloud {
namespace {

namespace http = boost::beast::http;

constexpr std::string_view kBearer = "Bearer ";
constexpr size_t kMaxPathBytes = 1024;
constexpr uint32_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kReadBytes = 4096;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a target, without its query and with its escapes read; one that is not an escape
// stays as it is.
std::string pathOf(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    // An escape needs two digits after the sign, so %41 becomes A, while %4g and a % at the end
    // are copied as they stand.
    const int high = i + 2 < target.size() && target[i] == '%' ? hexDigit(target[i + 1]) : -1;
    const int low = high >= 0 ? hexDigit(target[i + 2]) : -1;
    if (low >= 0) {
      path += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      path += target[i];
    }
  }
  return path;
}

std::string headerOf(const http::request<http::string_body>& message, http::field name) {
  const auto found = message.find(name);
  return found == message.end() ? "" : std::string(found->value());
}

}  // namespace

RequestReader::RequestReader() { next(); }

// With nothing held the cap is 4096 bytes, with 10000 held it is 14096, and it stops at 69632.
boost::beast::flat_buffer& RequestReader::buffer() {
  // The headers must lie whole in the buffer for the parser, and a body goes to the request as it
  // arrives.
  buffer_.max_size(std::min<size_t>(kMaxHeaderBytes + kReadBytes, buffer_.size() + kReadBytes));
  return buffer_;
}

void RequestReader::parsed(boost::beast::error_code error) {
  if (state_ != State::kHeaders && state_ != State::kBody) return;
  if (error == http::error::end_of_stream || error == http::error::partial_message ||
      error == boost::asio::ssl::error::stream_truncated) {
    if (state_ == State::kBody) return refuse(kBadRequest, "the body is incomplete");
    state_ = State::kNothing;
    return;
  }
  if (error == http::error::body_limit) return refuse(kTooLarge, "the body is too large");
  if (error) return refuse(kBadRequest, "the request is malformed");
  if (state_ == State::kHeaders && parser_->is_header_done()) decideAtHeaders();
  if (state_ == State::kBody && parser_->is_done()) state_ = State::kWhole;
}

void RequestReader::take(std::string_view bytes) {
  // Lifts the cap that buffer() may have set, as prepare throws when the bytes would exceed it.
  buffer_.max_size(std::numeric_limits<size_t>::max());
  const auto room = buffer_.prepare(bytes.size());
  buffer_.commit(boost::asio::buffer_copy(room, boost::asio::buffer(bytes)));
  while (buffer_.size() > 0 && (state_ == State::kHeaders || state_ == State::kBody)) {
    boost::beast::error_code error;
    buffer_.consume(parser_->put(buffer_.data(), error));
    // Needing more is no fault, but parsed() would refuse it as malformed. The bytes not consumed
    // stay in buffer_ for the next call.
    if (error == http::error::need_more) return;
    parsed(error);
  }
}

void RequestReader::end() {
  if (state_ == State::kHeaders) {
    state_ = State::kNothing;
  } else if (state_ == State::kBody) {
    boost::beast::error_code error;
    // Gives an error for a body that is cut short of its declared length or of its last chunk.
    parser_->put_eof(error);
    if (error || !parser_->is_done()) return refuse(kBadRequest, "the body is incomplete");
    state_ = State::kWhole;
  }
}

void RequestReader::next() {
  parser_.emplace();
  parser_->header_limit(kMaxHeaderBytes);
  parser_->body_limit(kMaxBodyBytes);
  state_ = State::kHeaders;
  continueSent_ = false;
  keepAlive_ = false;
  // Bytes of a following request must survive, so the memory is given back only when none are
  // held.
  if (buffer_.size() == 0) buffer_.shrink_to_fit();
}

// Everything but a well-formed request with a body is answered now, before any body is read.
void RequestReader::decideAtHeaders() {
  const auto& message = parser_->get();
  const std::string_view method = message.method_string();
  const bool hasBody = parser_->content_length().has_value() || parser_->chunked();
  const bool carriesBody = (method == "POST" || method == "PUT" || method == "PATCH") && hasBody;
  // A body that is not read would be taken for the next request.
  keepAlive_ = message.keep_alive() && carriesBody == hasBody;
  const std::string_view contentType = message[http::field::content_type];
  if (pathOf(message.target()).size() > kMaxPathBytes) {
    refuse(kBadRequest, "the path is too long");
  } else if (message.find(http::field::content_encoding) != message.end() ||
             boost::beast::iequals(contentType.substr(0, 19), "multipart/form-data")) {
    refuse(kUnsupportedMediaType, "send the body as plain JSON");
  } else if (!carriesBody) {
    state_ = State::kWhole;
  } else {
    // A declared length of 0 is complete as soon as the headers are, so it must not wait in kBody.
    state_ = parser_->is_done() ? State::kWhole : State::kBody;
  }
}

bool RequestReader::wantsContinue() {
  if (state_ != State::kBody || continueSent_) return false;
  // Set whatever the Expect header says, so a later call for the same body returns false.
  continueSent_ = true;
  return boost::beast::iequals(parser_->get()[http::field::expect], "100-continue");
}

void RequestReader::refuse(Status status, const std::string& reason) {
  state_ = State::kRefused;
  refusal_ = failure(status, reason);
  // The rest of a refused request may still be unread and would be taken for the next one.
  keepAlive_ = false;
}

// Call it once, when the state is kWhole, as the body is moved out. An Authorization header that
// does not begin with kBearer gives an empty token.
Request RequestReader::request(const std::string& peer) {
  auto& message = parser_->get();
  const std::string authorization = headerOf(message, http::field::authorization);
  // The peer is the socket's, never a header's: anyone could send one.
  Request request{std::string(message.method_string()),
                  pathOf(message.target()),
                  std::move(message.body()),
                  authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "",
                  headerOf(message, http::field::if_match),
                  peer};
  // A string that was moved from may keep some capacity, which heldBytes() would go on counting.
  std::string().swap(message.body());
  return request;
}

}  // namespace vigil::cloud
