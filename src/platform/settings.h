// What settings.json in the data directory may set. An empty address is one that is not offered.
#pragma once

#include <filesystem>
#include <string>

namespace vigil {

struct Settings {
  std::string cloudEndpoint;  // empty: the embedded service; "off": no network
  std::string storePage;
  std::string socialPage;
  std::string supportMail;
  std::string cindermawPage;
  std::string testEmail;
  std::string testPassword;
  bool developer = false;
};

// The defaults when the file is absent; throws when it is there and wrong.
Settings loadSettings(const std::filesystem::path& directory);

}  // namespace vigil
