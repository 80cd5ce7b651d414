#include "platform/cloud/account_key.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <stdexcept>

#include "cloud/secrets.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxKeyText = 128;

// Written aside and renamed, so that a crash cannot leave half a key behind.
void makeKeyFile(const fs::path& file) {
  fs::create_directories(file.parent_path());
  const std::string draft = file.string() + ".new";
  const std::string line = cloud::randomSecret() + "\n";
  const int descriptor = ::open(draft.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
  const bool written =
      descriptor >= 0 && ::write(descriptor, line.data(), line.size()) == std::ssize(line) && ::fsync(descriptor) == 0;
  if (descriptor >= 0) ::close(descriptor);
  if (!written) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

}  // namespace

std::string loadAccountKey(const fs::path& dataDirectory) {
  const fs::path file = fs::absolute(dataDirectory / "account.key");
  if (!fs::exists(file)) makeKeyFile(file);

  std::error_code readOnlyDisk;  // A key copied from another device may have lost its permissions.
  fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, readOnlyDisk);

  std::string key;
  std::ifstream(file) >> std::setw(kMaxKeyText) >> key;
  if (!cloud::looksLikeSecret(key)) throw std::runtime_error(file.string() + " holds no account key");
  return key;
}

}  // namespace vigil
