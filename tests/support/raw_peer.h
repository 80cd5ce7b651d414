// A peer on loopback that sends whatever it is told to, as no HTTP client would.
#pragma once

#include <chrono>
#include <string>

namespace vigil {

class RawPeer {
 public:
  enum class Reading { kReads, kNever };

  // Connects to 127.0.0.1 from the loopback address 127.0.0.0 + `host`, which stands for another
  // peer, and sends `bytes`. One that never reads has as small a buffer as the kernel allows.
  RawPeer(int port, const std::string& bytes, int host, Reading reading);
  RawPeer(int port, const std::string& bytes, int host = 1)
      : RawPeer(port, bytes, host, host == kStalled ? Reading::kNever : Reading::kReads) {}
  RawPeer(const RawPeer&) = delete;
  ~RawPeer();

  // A peer from 127.0.0.2 never reads.
  static constexpr int kStalled = 2;

  void send(const std::string& bytes);
  // All that the server sends, once this peer has finished sending.
  std::string answer();
  // Whether the server has ended the connection, without waiting for it.
  bool ended();
  // Whether the server's answer begins to arrive within `wait`; it reads none of it.
  bool answerBegunWithin(std::chrono::seconds wait) const;
  // Whether the server resets the connection within `wait`.
  bool resetWithin(std::chrono::seconds wait) const;

 private:
  int socket_;
};

}  // namespace vigil
