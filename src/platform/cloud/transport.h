// Carries a request to the service and brings back its answer, blocking meanwhile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "cloud/protocol.h"

namespace vigil {

class Transport {
 public:
  virtual ~Transport() = default;

  // Throws when no answer can be had. `nowMs` is the device's time when the request was made.
  virtual cloud::Response send(const cloud::Request& request, int64_t nowMs) = 0;
};

// The service inside this process, on the device's clock. Its file is opened at the first request.
std::unique_ptr<Transport> makeEmbeddedTransport(const std::filesystem::path& dataDirectory);

// A vigil-cloud. Throws std::invalid_argument unless the URL is https, or http to this machine.
std::unique_ptr<Transport> makeHttpTransport(const std::string& url);

}  // namespace vigil
