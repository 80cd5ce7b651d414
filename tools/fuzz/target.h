// Something that reads bytes from outside and must survive any of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vigil::fuzz {

struct Target {
  // Well-formed inputs, from which the mutations start.
  std::vector<std::string> seeds;
  // Feeds it one input and names the outcome, for the tally. Throws when it misbehaved.
  std::function<std::string(const std::string& input)> run;
};

Target saveDocumentTarget();
Target serverTarget();

}  // namespace vigil::fuzz
