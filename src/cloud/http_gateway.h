// The service's side of HTTP: what a whole request is answered, and the message of that answer.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>
#include <string_view>

#include "cloud/protocol.h"

namespace vigil::cloud {

class Service;

using AnswerMessage = boost::beast::http::response<boost::beast::http::string_body>;

// The service's answer, with the server's time. May be called from many threads at once.
Response answer(Service& service, const Request& request);

// The message of an answer, which takes its body. `withBody` is false for HEAD; `keepAlive` tells the
// peer whether the connection carries another request.
AnswerMessage answerMessage(Response response, bool withBody = true, bool keepAlive = false);
// Its bytes.
std::string answerBytes(Response response, bool withBody = true);

// From the bytes of a request, which end there, to those of its answer; empty when there is none.
std::string serveBytes(Service& service, std::string_view request, const std::string& peer = "");

}  // namespace vigil::cloud
