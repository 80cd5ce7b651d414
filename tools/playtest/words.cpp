/*
 * Splits a line of a script into words and turns them into numbers, times and targets. All reading
 * goes through word, which skips blanks by way of atEnd and then cuts what it has read off the
 * front of rest_, so calls must come in the order of the words on the line. The line itself is not
 * copied and must outlive the reader.
 */
#include "playtest/words.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace vigil {
namespace {

constexpr double kLongestTime = 1e10;

template <class Number>
Number parse(std::string_view text, std::string_view what) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x" is refused. std::from_chars also reads "inf" and
  // "nan" as floating point, hence the test for finite values.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, what));
  }
  return value;
}

Vec2 parsePoint(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) throw std::invalid_argument("a point is written X,Y");
  return {parse<float>(text.substr(0, comma), "a number"), parse<float>(text.substr(comma + 1), "a number")};
}

}  // namespace

bool Words::atEnd() {
  // With only blanks left the search gives npos, which the minimum turns into the full length.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size()));
  return rest_.empty() || rest_.front() == '#';
}

std::string Words::word(std::string_view what) {
  if (atEnd()) throw std::invalid_argument(fmt::format("{} is missing", what));
  if (rest_.front() == '"') return quoted();
  size_t end = rest_.find_first_of(" \t\r#(");
  // A control's argument may hold blanks.
  if (end != std::string_view::npos && rest_[end] == '(') end = rest_.find_first_of(" \t\r#", rest_.find(')', end));
  const std::string word(rest_.substr(0, end));
  rest_.remove_prefix(word.size());
  return word;
}

std::string Words::quoted() {
  std::string text;
  for (size_t i = 1; i < rest_.size(); ++i) {
    if (rest_[i] == '"') {
      rest_.remove_prefix(i + 1);
      return text;
    }
    // A backslash at the very end has nothing to protect and is taken as it is; the missing quote
    // then throws.
    const bool escaped = rest_[i] == '\\' && i + 1 < rest_.size();
    if (escaped) ++i;
    text += escaped && rest_[i] == 'n' ? '\n' : rest_[i];
  }
  throw std::invalid_argument("a closing quote is missing");
}

int Words::integer() { return parse<int>(word("a value"), "a 32-bit whole number"); }

double Words::time() {
  const std::string text = word("a number of seconds");
  const double value = parse<double>(text, "a number of seconds");
  if (value < 0 || value > kLongestTime) throw std::invalid_argument(fmt::format("{} seconds is out of range", text));
  return value;
}

Target Words::target() {
  // Must be noted before word takes the quotes away, or a quoted "@1,2" would be read as a point
  // instead of a text.
  const bool isText = !atEnd() && rest_.front() == '"';
  const std::string text = word("a target");
  if (isText) return {Target::Kind::Text, text};
  if (text.starts_with('@')) return {Target::Kind::CanvasPoint, text, parsePoint(text.substr(1))};
  if (text.starts_with("world:")) return {Target::Kind::FieldPoint, text, parsePoint(text.substr(text.find(':') + 1))};
  if (text.starts_with("fighter:")) return {Target::Kind::Fighter, text};
  return {Target::Kind::Control, text};
}

}  // namespace vigil
