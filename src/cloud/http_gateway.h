// The service's side of HTTP: what a whole request is answered, and the bytes of that answer.
#pragma once

#include <string>
#include <string_view>

#include "cloud/protocol.h"

namespace vigil::cloud {

class Service;

// The service's answer, with the server's time. May be called from many threads at once.
Response answer(Service& service, const Request& request);

// The status line and headers of an answer, up to its body; the connection closes after it.
std::string answerHead(const Response& response);
// The bytes of an answer. `withBody` is false for HEAD.
std::string answerBytes(const Response& response, bool withBody = true);

// From the bytes of a request, which end there, to those of its answer; empty when there is none.
std::string serveBytes(Service& service, std::string_view request, const std::string& peer = "");

}  // namespace vigil::cloud
