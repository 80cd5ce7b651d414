// A real vigil-cloud on a free loopback port, with a database of its own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "cloud/temp_directory.h"

namespace vigil {

class CloudProcess {
 public:
  explicit CloudProcess(std::vector<std::string> arguments = {});
  ~CloudProcess() { kill(); }

  const std::string& url() const { return url_; }
  int port() const;
  // The most memory that it has held resident so far.
  size_t peakResidentBytes() const;

  // Keeps it from answering; connections are still accepted and requests pile up.
  void freeze();
  // Ends it with no chance to finish anything.
  void kill();
  // Asks it to stop, as an operator would; whether it ended within `wait`. Killed if not.
  bool terminate(std::chrono::seconds wait);
  // What it has told its operator on stderr so far.
  std::string errors() const;
  pid_t pid() const { return process_; }
  // Starts it again at the same address, on the same database.
  void restart();

 private:
  void start(const std::string& address);
  std::filesystem::path errorsFile() const;

  TempDirectory directory_;
  std::vector<std::string> arguments_;
  std::string url_;
  pid_t process_ = 0;
};

}  // namespace vigil
