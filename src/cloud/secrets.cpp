/*
 * Wraps libsodium for random secrets, fast digests, keyed hashes and password hashes. Work that
 * needs the library goes through startSodium first, which initialises it once and throws if that
 * failed. Password work also holds one of two slots until it returns, so a third caller blocks
 * until one is free.
 */
#include "cloud/secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

namespace vigil::cloud {
namespace {

using Bits = std::array<unsigned char, 32>;

constexpr unsigned kPasswordPasses = 2;
constexpr size_t kPasswordMemory = 19 * 1024 * 1024;

// A flood of sign-ins may take two cores and two hashes' worth of memory, and no more.
std::counting_semaphore<> hashingSlots(2);

struct HashingSlot {
  HashingSlot() { hashingSlots.acquire(); }
  ~HashingSlot() { hashingSlots.release(); }
};

void startSodium() {
  // A static is initialised once even when threads race here. A result of 1, for a library already
  // started, counts as success.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("no source of random numbers");
}

std::string toHex(const Bits& bits) {
  // Room for 64 digits and the zero byte that sodium_bin2hex writes after them.
  std::array<char, 2 * sizeof(Bits) + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), bits.data(), bits.size());
}

}  // namespace

std::string randomSecret() {
  startSodium();
  Bits bits;
  randombytes_buf(bits.data(), bits.size());
  return toHex(bits);
}

bool looksLikeSecret(std::string_view text) {
  return text.size() == 2 * sizeof(Bits) && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string digest(std::string_view text) {
  startSodium();
  Bits bits;
  crypto_generichash(bits.data(), bits.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     nullptr, 0);
  return toHex(bits);
}

uint64_t keyedHash(std::string_view text) {
  // Made at the first call and kept until the process ends, so a hash must not be stored: after a
  // restart the same text gives another value.
  static const auto key = [] {
    startSodium();
    std::array<unsigned char, crypto_shorthash_KEYBYTES> bits{};
    crypto_shorthash_keygen(bits.data());
    return bits;
  }();
  std::array<unsigned char, crypto_shorthash_BYTES> hash{};
  crypto_shorthash(hash.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(), key.data());
  uint64_t value = 0;
  for (const unsigned char byte : hash) value = value << 8 | byte;
  return value;
}

std::string hashPassword(const std::string& password) {
  startSodium();
  const HashingSlot slot;
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasswordPasses, kPasswordMemory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("out of memory while hashing a password");
  }
  return hash.data();
}

bool passwordMatches(const std::string& hash, const std::string& password) {
  startSodium();
  const HashingSlot slot;
  // The salt and the costs are read from the hash itself, so hashes made under other values of the
  // constants above still match.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace vigil::cloud
