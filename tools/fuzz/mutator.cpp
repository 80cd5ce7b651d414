/*
 * Copies a random sample and damages it one to four times in a row, so that much of a well-formed
 * input can survive around the damage. All choices come from one generator, so the number and
 * order of the draws are part of what a seed reproduces.
 */
#include "fuzz/mutator.h"

#include <string_view>

namespace vigil::fuzz {
namespace {

constexpr size_t kMaxMutations = 4;
constexpr size_t kMaxSpan = 12;
constexpr size_t kMaxRepeatBits = 16;

// Pieces of JSON and HTTP that random bytes would hardly ever form.
// clang-format off
constexpr std::string_view kWords[] = {
    "[", "]", "{", "}", "\"", ",", ":", "null", "true", "[]", "{}", "{\"a\":", "\\u0000", "\\ud800", "\xc3",
    "-1", "0.5", "1e999", "2147483648", "-2147483649", "18446744073709551616", "\"keys\":", "\"values\":",
    "/", "/..", "/0", "%00", "%2f", "%ud800", "?a=", "\r\n", "player2", "Version", "{\"$server\":\"time\"}",
    "Range: bytes=0-1,-9\r\n", "Content-Length: -1\r\n", "Transfer-Encoding: chunked\r\n",
    "Expect: 100-continue\r\n", "Content-Encoding: br\r\n", "Accept-Encoding: gzip\r\n"};
// clang-format on

enum class Mutation { SetByte, Erase, InsertWord, ReplaceWithWord, Splice, Repeat, Truncate, Count };

}  // namespace

// There must be at least one sample and none may be empty, since below(0) would divide by zero
// here or in a splice.
std::string Mutator::next() {
  std::string input = samples_[below(samples_.size())];
  for (size_t left = 1 + below(kMaxMutations); left > 0; --left) mutate(input);
  return input;
}

void Mutator::mutate(std::string& input) {
  // The end itself is a valid place, so an empty input can still grow. A span that runs past the
  // end is cut short by std::string.
  const size_t at = below(input.size() + 1);
  const size_t span = 1 + below(kMaxSpan);
  const std::string_view word = kWords[below(std::size(kWords))];
  const std::string& other = samples_[below(samples_.size())];
  switch (static_cast<Mutation>(below(static_cast<size_t>(Mutation::Count)))) {
    case Mutation::SetByte: input.replace(at, 1, 1, static_cast<char>(random_())); break;
    case Mutation::Erase: input.erase(at, span); break;
    case Mutation::InsertWord: input.insert(at, word); break;
    case Mutation::ReplaceWithWord: input.replace(at, span, word); break;
    case Mutation::Splice: input.replace(at, input.npos, other, below(other.size())); break;
    case Mutation::Repeat: {
      std::string run = input.substr(at, span);
      // The nested draw favours short runs. At most 15 doublings turn 12 bytes into 393,216.
      for (size_t doublings = below(1 + below(kMaxRepeatBits)); doublings > 0; --doublings) run += run;
      input.insert(at, run);
      break;
    }
    default: input.resize(at);
  }
}

}  // namespace vigil::fuzz
