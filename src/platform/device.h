// Everything that the game may ask of the machine it runs on. The window and the playtest driver each hand in theirs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace vigil {

class Assets;
class Audio;
class CloudClient;
class Preferences;

struct DeviceFacts {
  std::string dataPath;    // ends in a separator
  std::string appVersion;  // a decimal number, "1.0"
  std::string language;    // in English: "English", "Korean", "Japanese", or any other
  std::string identifier;
  std::string model;
  std::string operatingSystem;
  float dotsPerInch = 160;  // in canvas pixels
};

class System {
 public:
  virtual ~System() = default;
  virtual int64_t epochMilliseconds() const = 0;
  virtual int utcOffsetSeconds() const = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void copyToClipboard(const std::string& text) = 0;
  virtual void keepScreenAwake() = 0;
  // Ends the app once this tick is over.
  virtual void quit() = 0;
};

struct Device {
  DeviceFacts facts;
  Settings settings;
  System& system;
  Preferences& preferences;
  Assets& assets;
  Audio& audio;
  CloudClient& cloud;
};

// None when the file cannot be read.
std::optional<std::string> readFile(const std::string& path);
// Replaces the file whole or not at all.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view text);

// The device log: vigil.log in the data directory, once that has been opened.
void openLog(const std::filesystem::path& directory);
void logInfo(std::string_view line);
void logWarning(std::string_view line);

}  // namespace vigil
