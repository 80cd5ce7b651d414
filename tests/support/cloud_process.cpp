/*
 * Runs the server program as a child process and controls it with signals. `start()` forks,
 * executes it and waits for the line that tells its address, from which `port()` and `restart()`
 * take their parts. `process_` is the child's id, or 0 once it has been reaped.
 */
#include "support/cloud_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace vigil {

CloudProcess::CloudProcess(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
  // Port 0 lets the system choose a free one.
  start("127.0.0.1:0");
}

void CloudProcess::start(const std::string& address) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vigil-cloud");
  std::vector<std::string> words = {program, "--data", directory_.path(), "--listen", address};
  words.insert(words.end(), arguments_.begin(), arguments_.end());
  std::vector<char*> argv;
  // The pointers lead into `words`, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const std::string errorsPath = errorsFile();  // Not made after the fork, where no memory is to be had.
  int output[2];
  // Both ends close on exec; only the copy made as the child's stdout stays open.
  if (::pipe2(output, O_CLOEXEC) != 0 || (process_ = ::fork()) < 0) {
    throw std::runtime_error("cannot start vigil-cloud");
  }
  if (process_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    ::dup2(output[1], STDOUT_FILENO);
    // Appending keeps what was written before a restart.
    const int errors = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (errors >= 0) ::dup2(errors, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(1);
  }
  ::close(output[1]);
  // Blocks until the server is up. Had this process kept its writing end, a server that died
  // silently would leave it waiting for ever.
  std::string line;
  for (char c = 0; ::read(output[0], &c, 1) == 1 && c != '\n';) line += c;
  ::close(output[0]);
  if (!line.starts_with("listening on ")) throw std::runtime_error("vigil-cloud did not come up");
  url_ = line.substr(line.rfind(' ') + 1);
}

std::filesystem::path CloudProcess::errorsFile() const { return directory_.path() / "stderr.txt"; }

int CloudProcess::port() const { return std::stoi(url_.substr(url_.rfind(':') + 1)); }

size_t CloudProcess::peakResidentBytes() const {
  std::ifstream status("/proc/" + std::to_string(process_) + "/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      size_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

// Returns once the process has really stopped, so no answer can slip out afterwards.
void CloudProcess::freeze() {
  ::kill(process_, SIGSTOP);
  ::waitpid(process_, nullptr, WUNTRACED);
}

void CloudProcess::kill() {
  // Makes a second call harmless: signalling process 0 would hit the test's own process group.
  if (process_ <= 0) return;
  ::kill(process_, SIGKILL);
  ::waitpid(process_, nullptr, 0);
  process_ = 0;
}

// A frozen server cannot act on SIGTERM, so it is killed when the time is up.
bool CloudProcess::terminate(std::chrono::seconds wait) {
  ::kill(process_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(process_, nullptr, WNOHANG) == process_) {
      process_ = 0;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill();
  return false;
}

std::string CloudProcess::errors() const {
  std::ifstream file(errorsFile());
  return {std::istreambuf_iterator<char>(file), {}};
}

void CloudProcess::restart() {
  kill();
  start(url_.substr(url_.rfind('/') + 1));
}

}  // namespace vigil
