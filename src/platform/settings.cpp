/*
 * Reads settings.json from a directory into Settings. A missing file leaves the defaults as they
 * are, while one that cannot be read or parsed throws DataError. Unknown keys are refused rather
 * than skipped, so a misspelt name does not go unnoticed.
 */
#include "platform/settings.h"

#include <map>

#include "platform/data.h"
#include "platform/device.h"

namespace vigil {

Settings loadSettings(const std::filesystem::path& directory) {
  // Maps each key to the member it fills, so another text setting needs only a field and an entry
  // here.
  static const std::map<std::string, std::string Settings::*> kTexts = {
      {"cloudEndpoint", &Settings::cloudEndpoint}, {"storePage", &Settings::storePage},
      {"socialPage", &Settings::socialPage},       {"supportMail", &Settings::supportMail},
      {"cindermawPage", &Settings::cindermawPage}, {"testEmail", &Settings::testEmail},
      {"testPassword", &Settings::testPassword}};

  Settings settings;
  const std::string path = directory / "settings.json";
  if (!std::filesystem::exists(path)) return settings;
  const auto text = readFile(path);
  if (!text) throw DataError(path + ": cannot be read");

  std::optional<Data> file;
  try {
    file = Data::parse(*text, path);
  } catch (const DataError& error) {
    // The parser quotes what it read last, which may be the password.
    const std::string reason = error.what();
    // Without that marker find() gives npos, and the message is kept whole.
    throw DataError(reason.substr(0, reason.find("; last read")));
  }
  for (const auto& [key, value] : file->members()) {
    if (key == "developer") {
      settings.developer = value.asBool();
    } else if (kTexts.contains(key)) {
      settings.*kTexts.at(key) = value.asString();
    } else {
      value.fail("there is no such setting");
    }
  }
  return settings;
}

}  // namespace vigil
