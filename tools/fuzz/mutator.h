// Makes damaged copies of good inputs. One seed always gives the same series.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace vigil::fuzz {

class Mutator {
 public:
  Mutator(std::vector<std::string> samples, unsigned seed) : samples_(std::move(samples)), random_(seed) {}

  std::string next();

 private:
  size_t below(size_t limit) { return random_() % limit; }
  void mutate(std::string& input);

  std::vector<std::string> samples_;
  std::mt19937 random_;
};

}  // namespace vigil::fuzz
