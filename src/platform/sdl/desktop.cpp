/*
 * Answers what the program asks of a Linux desktop: the time, links, the clipboard, the screen
 * saver, where to save, and a description of the device. describeDevice() draws on the most
 * sources: DMI for the model, uname for the system, SDL for the language, and a file in the data
 * directory for the identifier. That file is written when it holds no valid identifier, so later
 * runs find the same one.
 */
#include "platform/desktop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <random>

namespace vigil {
namespace {

namespace fs = std::filesystem;

// Empty when the file cannot be read. Without a newline, find() gives npos and the whole text is
// kept.
std::string firstLineOf(const fs::path& file) {
  const std::string text = readFile(file).value_or("");
  return text.substr(0, text.find('\n'));
}

std::string deviceIdentifier(const fs::path& file) {
  constexpr size_t kDigits = 32;
  std::string identifier = firstLineOf(file);
  if (identifier.size() == kDigits && identifier.find_first_not_of("0123456789abcdef") == std::string::npos) {
    return identifier;
  }
  std::random_device random;
  // Padding each number to eight digits gives the 32 that the check above demands. Unpadded, a
  // small number would make the identifier too short, and the next run would replace it.
  identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  if (!writeFile(file, identifier + '\n')) logWarning("The device's identifier could not be stored.");
  return identifier;
}

std::string systemLanguage() {
  // The list is a single allocation, ended by an entry whose language is null, so one SDL_free
  // releases it all.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  return languageName(locales && locales->language ? locales->language : "en");
}

}  // namespace

int64_t DesktopSystem::epochMilliseconds() const {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int DesktopSystem::utcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Seconds east of UTC with daylight saving included: 3600 where clocks are one hour ahead.
  return int(local.tm_gmtoff);
}

void DesktopSystem::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) logWarning(fmt::format("A link could not be opened: {}", SDL_GetError()));
}

void DesktopSystem::copyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopSystem::keepScreenAwake() { SDL_DisableScreenSaver(); }

std::string appVersion() { return VIGIL_VERSION; }

fs::path defaultDataDirectory() {
  // A relative path is passed over, as the XDG specification asks.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "crystal-vigil";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/crystal-vigil";
  throw std::runtime_error("there is no home directory to save in; name one with --data");
}

DeviceFacts describeDevice(const fs::path& dataDirectory) {
  utsname system{};
  uname(&system);
  const std::string product = firstLineOf("/sys/class/dmi/id/product_name");
  // Joining an empty part adds a closing slash: /home/a becomes /home/a/.
  return {.dataPath = fs::absolute(dataDirectory) / "",
          .appVersion = appVersion(),
          .language = systemLanguage(),
          .identifier = deviceIdentifier(dataDirectory / "device.id"),
          .model = product.empty() ? system.machine : product,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

std::string languageName(std::string_view code) {
  return code == "en" ? "English" : code == "ko" ? "Korean" : code == "ja" ? "Japanese" : "Unknown";
}

}  // namespace vigil
