/*
 * Wraps libsodium to make random hex codes, SHA-256 fingerprints and password hashes. start() has
 * to succeed before the other functions are used, because sodium_init prepares the library.
 * Hashing and checking a password share one semaphore, so at most two of them run at a time.
 */
#include "secrets.h"

#include <sodium.h>

#include <semaphore>
#include <vector>

namespace server::secrets {

namespace {
std::string hex(const unsigned char* data, std::size_t size) {
    // sodium_bin2hex writes two digits per byte plus a closing NUL: 16 bytes need 33 characters,
    // and dropping the NUL leaves 32.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, size);
    out.pop_back();
    return out;
}
/// Each hash takes tens of megabytes for a tenth of a second; a burst of sign-ins waits its turn
/// rather than taking the machine's memory.
std::counting_semaphore<2> hashing(2);

struct HashTurn {
    HashTurn() { hashing.acquire(); }
    ~HashTurn() { hashing.release(); }
};

} // namespace

// sodium_init answers 1 when it has already run, so a repeated call still counts as success.
bool start() { return sodium_init() >= 0; }

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    std::string out = hex(raw.data(), raw.size());
    sodium_memzero(raw.data(), raw.size());
    return out;
}

std::string fingerprint(std::string_view text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return hex(digest, sizeof digest);
}

std::string hashPassword(std::string_view password) {
    char out[crypto_pwhash_STRBYTES];
    HashTurn turn;
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return out;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    // hashPassword answers an empty string on failure; such a hash matches no password.
    if (hash.empty()) return false;
    HashTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool sameText(std::string_view a, std::string_view b) {
    // sodium_memcmp reads the same number of bytes from both sides, so the lengths must agree
    // first.
    if (a.size() != b.size()) return false;
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace server::secrets
