// vigil-fuzz: feeds mutated input to the code that reads bytes from outside. Best run from the
// build with the sanitizers. The input that ends a run is left in fuzz-failure.bin.
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <map>

#include "fuzz/mutator.h"
#include "fuzz/target.h"

namespace {

using namespace vigil::fuzz;

constexpr unsigned kHangSeconds = 30;

std::string currentInput;

// Also runs as a signal handler, so it keeps to system calls.
void keepInputAndExit(int) {
  constexpr std::string_view kNotice = "vigil-fuzz: failed; the input is in fuzz-failure.bin\n";
  const int file = ::open("fuzz-failure.bin", O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (::write(file, currentInput.data(), currentInput.size()) >= 0) {
    std::ignore = ::write(STDERR_FILENO, kNotice.data(), kNotice.size());
  }
  ::_exit(1);
}

void fuzz(const Target& target, int seconds, unsigned seed) {
  Mutator mutator(target.seeds, seed);
  std::map<std::string, long> outcomes;
  long inputs = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (; std::chrono::steady_clock::now() < end; ++inputs) {
    currentInput = mutator.next();
    ::alarm(kHangSeconds);
    ++outcomes[target.run(currentInput)];
  }
  fmt::print("{} inputs in {} s, no failure\n", inputs, seconds);
  for (const auto& [outcome, count] : outcomes) fmt::print("  {}: {}\n", outcome, count);
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, Target (*)()> targets = {{"save", saveDocumentTarget}, {"server", serverTarget}};
  std::string name;
  int seconds = 10;
  unsigned seed = 1;
  CLI::App app("Feeds mutated input to the save-document reader or the server.", "vigil-fuzz");
  app.add_option("target", name, "What to fuzz")->required()->check(CLI::IsMember(targets));
  app.add_option("--seconds", seconds, "How long to run")->capture_default_str();
  app.add_option("--seed", seed, "Seed of the mutations")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGALRM}) std::signal(signal, keepInputAndExit);
  try {
    fuzz(targets.at(name)(), seconds, seed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil-fuzz: {}\n", error.what());
    keepInputAndExit(0);
  }
}
