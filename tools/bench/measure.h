// The instruments of the benchmark, and the report that sets each figure beside its target.
#pragma once

#include <string_view>
#include <vector>

namespace vigil::bench {

inline constexpr double kMicroseconds = 1e6;
inline constexpr double kMegabyte = 1 << 20;

// The seconds of processor time that this thread has had, which other programs disturb far less than the wall clock.
double threadTime();

template <class Action>
double timeOf(Action&& action) {
  const double before = threadTime();
  action();
  return threadTime() - before;
}

// `share` is 0.5 for the median.
double percentile(std::vector<double> samples, double share);
double mean(const std::vector<double>& samples);

// In megabytes.
double residentMemory();
double heapInUse();

class Report {
 public:
  void heading(std::string_view text) const;
  void figure(std::string_view what, double value, std::string_view unit) const;
  void atMost(std::string_view what, double value, std::string_view unit, double target);
  void atLeast(std::string_view what, double value, std::string_view unit, double target);

  int misses() const { return misses_; }

 private:
  int misses_ = 0;
};

}  // namespace vigil::bench
