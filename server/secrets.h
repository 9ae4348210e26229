#pragma once
// Everything the server does with secrets: random codes, their SHA-256 fingerprints, and password hashes.
// A password is only ever kept as an Argon2id hash; a token or code only as its fingerprint.

#include <optional>
#include <string>
#include <string_view>

namespace server::secrets {

/// Starts the crypto library; false when it cannot run on this machine.
bool start();

/// `bytes` random bytes written as lower-case hex.
std::string randomHex(std::size_t bytes);

/// The SHA-256 of `text`, as lower-case hex.
std::string fingerprint(std::string_view text);

/// An Argon2id hash string of `password` (salt and costs included); empty when out of memory.
std::string hashPassword(std::string_view password);

/// True when `password` is the one `hash` was made from. Takes the same time for any wrong password.
bool passwordMatches(const std::string& hash, std::string_view password);

/// Compares two texts in a time that depends only on their lengths.
bool sameText(std::string_view a, std::string_view b);

} // namespace server::secrets
