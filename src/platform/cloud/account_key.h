// The device's own account: a random key in account.key, readable by its owner alone. The same file
// on a second device is the same account.
#pragma once

#include <filesystem>
#include <string>

namespace vigil {

// Makes the file on first use. Throws when it cannot be made or holds no key; a file that is there
// is never replaced, because it may be the only way into a saved game.
std::string loadAccountKey(const std::filesystem::path& dataDirectory);

}  // namespace vigil
