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

// A label and its figure, parted by a blank unless the label ends with one.
inline std::string besideLabel(std::string_view label, std::string_view figure) {
  std::string text(label);
  if (!text.empty() && !text.ends_with(' ')) text += ' ';
  return text.append(figure);
}

}  // namespace vigil
