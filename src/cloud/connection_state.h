// What the server sees of a connection while the connection's own thread serves it.
#pragma once

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace vigil::cloud {

struct ConnectionState {
  using Clock = std::chrono::steady_clock;

  enum Phase : uint8_t {
    kReceiving,      // Its request has not arrived whole.
    kAnswering,      // Its request is being answered.
    kWaitingOnPeer,  // Its request is being answered, and the answer waits for the peer to read it.
    kAnswered,       // All of the answer has been sent, and it waits only for the peer to close.
    kDropped,        // The server gave it up, and its thread will not answer.
  };

  // Moves from `from` to `to`, unless the other side has moved it first. The server and the
  // connection's thread each act only on a move that they made, so they always agree on whether a
  // request was given up before it began to be answered.
  bool move(Phase from, Phase to) { return phase.compare_exchange_strong(from, to); }

  // Gives it up if it has been answered, or if it has kept the server waiting since `since` or
  // longer: for its request, since it opened, or for its peer to read the answer. Then cuts it off,
  // which wakes its thread. Whether it did so.
  bool drop(Clock::time_point since) {
    Phase seen = phase.load();
    const bool idle = seen == kAnswered || (seen == kReceiving && opened <= since) ||
                      (seen == kWaitingOnPeer && waitingSince.load() <= since);
    if (!idle || !phase.compare_exchange_strong(seen, kDropped)) return false;
    ::shutdown(socket, SHUT_RDWR);
    return true;
  }

  int socket = -1;
  std::string peer{};
  Clock::time_point opened{};
  std::atomic<Phase> phase = kReceiving;
  // Since when it has waited on its peer, in kWaitingOnPeer.
  std::atomic<Clock::time_point> waitingSince{};
};

}  // namespace vigil::cloud
