// Random secrets, and the hashes that are stored in their place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vigil::cloud {

// 256 random bits as 64 hexadecimal digits.
std::string randomSecret();
bool looksLikeSecret(std::string_view text);

// A fast hash, fit for random secrets and for telling values apart, but not for passwords.
std::string digest(std::string_view text);

// 64 bits under a key of this process, so that no one outside it can choose texts that collide.
uint64_t keyedHash(std::string_view text);

// Argon2id. Both take tens of milliseconds on purpose.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

}  // namespace vigil::cloud
