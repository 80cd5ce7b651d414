// What the server sees of a connection while the connection's own thread serves it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace vigil::cloud {

struct ConnectionState {
  int socket = -1;
  std::string peer{};
  // Since when (steady clock, in nanoseconds) it has waited for its peer to send or to read; 0 while it does not.
  std::atomic<int64_t> waitingSince = 0;
};

}  // namespace vigil::cloud
