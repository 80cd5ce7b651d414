// A trial runs in a process of its own, so that a crash, a sanitizer's report or a hang fails that trial alone.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace vigil::soak {

struct Trial {
  std::string name;
  // Fails by throwing. What it returns is handed back to the caller of runTrials.
  std::function<std::string()> run;
};

struct Results {
  int failures = 0;
  std::vector<std::string> answers;  // of the trials that passed
  long mostMegabytes = 0;            // resident, in any one trial
};

// Names each failure on standard error.
Results runTrials(const std::vector<Trial>& trials, int jobs);

// The process ends with status 1 when `work` throws.
pid_t startProcess(const std::function<void()>& work);
// A process that stops calling this has hung, and is aborted.
void stillAlive();

}  // namespace vigil::soak
