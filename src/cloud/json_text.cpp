/*
 * Measures how deeply a text nests with a plain scan before parsing it, and hands a failure back
 * as a discarded value, which parseBody turns into a Refusal.
 */
#include "cloud/json_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cloud/protocol.h"

namespace vigil::cloud {
namespace {

constexpr int kMaxBodyDepth = 16;

// Stops at the first bracket past the limit: with a limit of 2, the third open bracket of [[[
// settles it.
bool nestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= limit; ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return depth > limit;
}

}  // namespace

nlohmann::json parseJson(std::string_view text, int maxDepth) {
  // The parser takes a zero byte for the end of the text and would accept anything after it.
  if (text.find('\0') != text.npos || nestsDeeperThan(text, maxDepth)) {
    return nlohmann::json::value_t::discarded;
  }
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

nlohmann::json parseBody(std::string_view body) {
  nlohmann::json value = parseJson(body, kMaxBodyDepth);
  if (value.is_discarded()) throw Refusal(kBadRequest, "the body is not JSON or nests too deeply");
  return value;
}

Response failure(int status, const std::string& reason, int64_t retryAfterSeconds) {
  const nlohmann::json body = {{"error", reason}};
  // Bytes that are not UTF-8 are replaced, since dump would otherwise throw.
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "", retryAfterSeconds};
}

Refusal tooSoon(const std::string& reason, int64_t waitMs) {
  // Rounds up, so 1001 ms become 2 s, and never gives 0, which in a Response means no wait.
  return Refusal(kTooManyRequests, reason, std::max<int64_t>(1, (waitMs + 999) / 1000));
}

}  // namespace vigil::cloud
