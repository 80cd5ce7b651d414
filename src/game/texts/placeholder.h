// "{###}" in a text marks the place of a number, a time or a name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vigil {

// A text without the mark comes back as it is.
inline std::string fillText(std::string text, std::string_view value) {
  constexpr std::string_view kMark = "{###}";
  if (const size_t at = text.find(kMark); at != std::string::npos) text.replace(at, kMark.size(), value);
  return text;
}

inline std::string fillText(std::string text, int64_t number) {
  return fillText(std::move(text), std::to_string(number));
}

}  // namespace vigil
