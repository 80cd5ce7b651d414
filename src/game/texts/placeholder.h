// "{###}" in a text marks the place of a number, a time or a name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vigil {

inline constexpr std::string_view kPlaceMark = "{###}";

// A text without the mark comes back as it is.
inline std::string fillText(std::string text, std::string_view value) {
  if (const size_t at = text.find(kPlaceMark); at != std::string::npos) text.replace(at, kPlaceMark.size(), value);
  return text;
}

inline std::string fillText(std::string text, int64_t number) {
  return fillText(std::move(text), std::to_string(number));
}

}  // namespace vigil
