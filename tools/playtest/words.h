// One line of a script, read word by word. Whatever is not as expected throws std::invalid_argument.
#pragma once

#include <string>
#include <string_view>

#include "playtest/view.h"

namespace vigil {

class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // Nothing but blanks and a comment is left.
  bool atEnd();
  // Bare, or in double quotes, inside which a backslash protects the next letter and \n is a line feed.
  std::string word(std::string_view what);
  int integer();
  double time();
  Target target();

 private:
  std::string quoted();

  std::string_view rest_;
};

}  // namespace vigil
