// Random secrets, and the hashes that are stored in their place.
#pragma once

#include <string>
#include <string_view>

namespace vigil::cloud {

// 256 random bits as 64 hexadecimal digits.
std::string randomSecret();
bool looksLikeSecret(std::string_view text);

// A fast hash, fit for random secrets and for telling values apart, but not for passwords.
std::string digest(std::string_view text);

// Argon2id. Both take tens of milliseconds on purpose.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

}  // namespace vigil::cloud
