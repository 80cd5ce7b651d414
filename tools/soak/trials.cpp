/*
 * Forks a child for each trial, at most `jobs` at once, and gathers what they return. A child
 * writes its answer to a file named by the trial's index, which the parent reads once wait4
 * reports status 0. The child must keep putting off an alarm through stillAlive; when it rings,
 * the child aborts and counts as a failure.
 */
#include "soak/trials.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>

#include "cloud/temp_directory.h"
#include "platform/device.h"

namespace vigil::soak {
namespace {

constexpr unsigned kHangSeconds = 120;

void abortAsHung(int) {
  constexpr std::string_view kNotice = "a tick does not end\n";
  std::ignore = write(STDERR_FILENO, kNotice.data(), kNotice.size());
  std::abort();
}

}  // namespace

void stillAlive() { alarm(kHangSeconds); }

pid_t startProcess(const std::function<void()>& work) {
  // Text still in a buffer would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("no process can be started");
  if (process > 0) return process;
  std::signal(SIGALRM, abortAsHung);
  stillAlive();
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::exit(1);
  }
  // std::exit does not unwind the stack, so the caller's locals, such as the directory of answers,
  // are not destroyed by the child.
  std::exit(0);
}

// Answers stand in the order in which trials end, not that of `trials`. `jobs` must be at least 1,
// and the caller must have no other children, since wait4(-1) reaps any of them.
Results runTrials(const std::vector<Trial>& trials, int jobs) {
  const TempDirectory answers;
  const auto answerFile = [&](size_t trial) { return answers.path() / std::to_string(trial); };
  Results results;
  std::map<pid_t, size_t> running;
  for (size_t next = 0; next < trials.size() || !running.empty();) {
    if (next < trials.size() && int(running.size()) < jobs) {
      const pid_t process = startProcess([&] { std::ignore = writeFile(answerFile(next), trials[next].run()); });
      running[process] = next++;
      continue;
    }
    int status = 0;
    rusage usage{};
    const size_t ended = running.extract(wait4(-1, &status, 0, &usage)).mapped();
    results.mostMegabytes = std::max(results.mostMegabytes, usage.ru_maxrss / 1024);
    if (status == 0) {
      results.answers.push_back(readFile(answerFile(ended)).value());
    } else {
      ++results.failures;
      fmt::print(stderr, "FAILED: {} {}\n", trials[ended].name, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    }
  }
  return results;
}

}  // namespace vigil::soak
