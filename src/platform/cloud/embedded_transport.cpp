/*
 * Answers requests by calling a cloud::Service in this process, which the first send() builds from
 * the stored directory and later ones reuse.
 */
#include <optional>

#include "cloud/service.h"
#include "platform/cloud/transport.h"

namespace vigil {
namespace {

class EmbeddedTransport : public Transport {
 public:
  explicit EmbeddedTransport(std::filesystem::path directory) : directory_(std::move(directory)) {}

  cloud::Response send(const cloud::Request& request, int64_t nowMs) override {
    // If the constructor throws, the optional stays empty, so the next request tries again.
    if (!service_) service_.emplace(directory_);
    return service_->handle(request, nowMs);
  }

 private:
  std::filesystem::path directory_;
  std::optional<cloud::Service> service_;
};

}  // namespace

std::unique_ptr<Transport> makeEmbeddedTransport(const std::filesystem::path& dataDirectory) {
  return std::make_unique<EmbeddedTransport>(dataDirectory);
}

}  // namespace vigil
