// Reads one request of the service's HTTP from the bytes that a peer sends, as they arrive. It
// decides as soon as the headers are whole whether a body follows, so that a request that carries
// none, or one that is refused, is answered without waiting for more.
#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "cloud/protocol.h"

namespace vigil::cloud {

class RequestReader {
 public:
  enum class State : uint8_t {
    kHeaders,  // Its headers have not arrived whole.
    kBody,     // Its body is on its way.
    kWhole,    // request() holds it.
    kRefused,  // refusal() holds the answer.
    kNothing,  // The peer ended before its headers did, and there is nothing to answer.
  };

  RequestReader();

  // Takes bytes as they arrive, until the state is one of the last three.
  void take(std::string_view bytes);
  // The peer sends nothing more.
  void end();

  State state() const { return state_; }
  // Whether the peer waits to be told to send its body; once, as the body begins.
  bool wantsContinue();
  // The bytes that it holds of the request.
  uint64_t heldBytes() const { return unparsed_.size() + parser_.get().body().size(); }
  // Whether the answer is to have no body (HEAD).
  bool headersOnly() const { return parser_.is_header_done() && parser_.get().method_string() == "HEAD"; }

  const Response& refusal() const { return refusal_; }
  // The whole request, as from `peer`. It leaves the reader empty.
  Request request(const std::string& peer);

 private:
  void parse();
  void decideAtHeaders();
  void refuse(Status status, const std::string& reason);

  boost::beast::http::request_parser<boost::beast::http::string_body> parser_;
  std::string unparsed_;
  State state_ = State::kHeaders;
  bool continueSent_ = false;
  Response refusal_;
};

}  // namespace vigil::cloud
