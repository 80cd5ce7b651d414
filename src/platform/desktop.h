// The real machine: its clock, browser and clipboard, and the facts about it.
#pragma once

#include <filesystem>

#include "platform/device.h"

namespace vigil {

class DesktopSystem : public System {
 public:
  int64_t epochMilliseconds() const override;
  int utcOffsetSeconds() const override;
  void openUrl(const std::string& url) override;
  void copyToClipboard(const std::string& text) override;
  void keepScreenAwake() override;
  void quit() override { quitting_ = true; }

  bool quitting() const { return quitting_; }

 private:
  bool quitting_ = false;
};

std::string appVersion();
std::filesystem::path defaultDataDirectory();
// The device's identifier is made up at the first launch and kept in the directory.
DeviceFacts describeDevice(const std::filesystem::path& dataDirectory);
// The name in English for a code such as "ko".
std::string languageName(std::string_view code);

}  // namespace vigil
