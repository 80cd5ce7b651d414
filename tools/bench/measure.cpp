/*
 * Takes the readings of time and memory, and prints each figure as a line of a table. A Report
 * also counts the targets that were missed, which its caller can turn into an exit status.
 */
#include "bench/measure.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>

namespace vigil::bench {
namespace {

void printLine(std::string_view what, double value, std::string_view unit, std::string_view verdict) {
  // Prints 12 as 12, 12.34 as 12.3 and 123.4 as 123.
  const int decimals = value == std::floor(value) || std::abs(value) >= 100 ? 0 : 1;
  fmt::print("  {:<58}{:>8.{}f} {:<6}{}\n", what, value, decimals, unit, verdict);
  std::fflush(stdout);
}

}  // namespace

double threadTime() {
  // Counts only the processor time of the calling thread, so waiting costs nothing. Just the
  // difference of two readings means something.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double percentile(std::vector<double> samples, double share) {
  // With 11 samples a share of 0.9 picks index 9, the tenth smallest. There must be at least one
  // sample. They are taken by value because the search reorders them.
  const auto place = samples.begin() + std::lround(share * double(samples.size() - 1));
  std::ranges::nth_element(samples, place);
  return *place;
}

double mean(const std::vector<double>& samples) {
  return std::reduce(samples.begin(), samples.end()) / double(samples.size());
}

double residentMemory() {
  double pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the heap proper and counted apart.
  return double(heap.uordblks + heap.hblkhd) / kMegabyte;
}

void Report::heading(std::string_view text) const { fmt::print("{}\n", text); }

void Report::figure(std::string_view what, double value, std::string_view unit) const {
  printLine(what, value, unit, "");
}

void Report::atMost(std::string_view what, double value, std::string_view unit, double target) {
  // A figure that is not a number fails the comparison, and so counts as missed.
  const bool met = value <= target;
  misses_ += !met;
  printLine(what, value, unit, fmt::format("at most {}{}", target, met ? "" : "  MISSED"));
}

void Report::atLeast(std::string_view what, double value, std::string_view unit, double target) {
  const bool met = value >= target;
  misses_ += !met;
  printLine(what, value, unit, fmt::format("at least {}{}", target, met ? "" : "  MISSED"));
}

}  // namespace vigil::bench
