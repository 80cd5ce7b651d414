// Reads the requests of the service's HTTP from the bytes that a peer sends, as Beast's parser takes
// them. It decides as soon as the headers are whole whether a body follows, so that a request that
// carries none, or one that is refused, is answered without waiting for more.
#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/protocol.h"

namespace vigil::cloud {

class RequestReader {
 public:
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

  enum class State : uint8_t {
    kHeaders,  // Its headers have not arrived whole.
    kBody,     // Its body is on its way.
    kWhole,    // request() holds it.
    kRefused,  // refusal() holds the answer.
    kNothing,  // The peer ended before its headers did, and there is nothing to answer.
  };

  RequestReader();

  // What http::async_read_some reads into; it grows a little at each read, so that a connection
  // that sends little holds little.
  boost::beast::flat_buffer& buffer();
  Parser& parser() { return *parser_; }
  // After the parser has taken what it could of the buffer, with the error that the read gave.
  void parsed(boost::beast::error_code error);

  // Takes bytes that arrive without a stream, and then the end of them.
  void take(std::string_view bytes);
  void end();

  State state() const { return state_; }
  // Whether the peer waits to be told to send its body; once, as the body begins.
  bool wantsContinue();
  // The bytes that it holds of the request.
  uint64_t heldBytes() const { return buffer_.capacity() + parser_->get().body().capacity(); }
  // Whether the answer is to have no body (HEAD).
  bool headersOnly() const { return parser_->is_header_done() && parser_->get().method_string() == "HEAD"; }
  // Whether the connection may carry another request after this one's answer.
  bool keepsAlive() const { return keepAlive_; }

  const Response& refusal() const { return refusal_; }
  // The whole request, as from `peer`. It leaves the reader empty.
  Request request(const std::string& peer);
  // Begins on the next request of the connection, from the bytes that followed this one.
  void next();
  // Whether nothing of a next request has arrived.
  bool idle() const { return state_ == State::kHeaders && buffer_.size() == 0 && !parser_->got_some(); }

 private:
  void decideAtHeaders();
  void refuse(Status status, const std::string& reason);

  std::optional<Parser> parser_;
  boost::beast::flat_buffer buffer_;
  State state_ = State::kHeaders;
  bool continueSent_ = false;
  bool keepAlive_ = false;
  Response refusal_;
};

}  // namespace vigil::cloud
