/*
 * Keeps player accounts in the store: sign-up, sign-in, token renewal, display names and password
 * resets. Tokens and reset codes are handed out in plain form but stored only as fingerprints, so
 * a presented one is fingerprinted again and looked up by that. Sign-up, sign-in and refresh all
 * end in issue, which writes the tokens inside the caller's transaction. Password hashing and
 * checking run between transactions, so whatever was read before them is read again before
 * anything is written. Failures the player can cause are thrown as Refusal values carrying an HTTP
 * status.
 */
#include "accounts.h"

#include "clock.h"
#include "refusal.h"
#include "secrets.h"

namespace server {

namespace {

constexpr std::size_t secretBytes = 32;

Refusal badToken() { return signInRefusal(401, SignInError::other, "the token is not valid or has expired"); }

/// The checks shared by sign-up and sign-in, in the order a player would want to hear them.
void checkForm(const std::string& email, const std::string& password) {
    // Emptiness is tested before plausibility, since an empty address would also fail
    // plausibleEmail and be reported as invalid instead of missing. The address comes in already
    // normalised, so one made only of blanks counts as missing too.
    if (email.empty()) throw signInRefusal(400, SignInError::missingEmail, "an e-mail address is needed");
    if (password.empty()) throw signInRefusal(400, SignInError::missingPassword, "a password is needed");
    if (!plausibleEmail(email))
        throw signInRefusal(400, SignInError::invalidEmail, "the e-mail address is not valid");
}

} // namespace

std::string normalisedEmail(std::string_view email) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!email.empty() && blank(email.front())) email.remove_prefix(1);
    while (!email.empty() && blank(email.back())) email.remove_suffix(1);
    std::string out(email);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool plausibleEmail(std::string_view email) {
    if (email.size() > 254) return false;
    // The bytes are read as unsigned so that UTF-8 bytes above 0x7f pass; as a signed char, 0xC3
    // would be -61 and fall under the test for blanks and control characters.
    for (unsigned char c : email)
        if (c <= ' ' || c == 0x7f) return false;
    auto at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view domain = email.substr(at + 1);
    auto dot = domain.find('.');
    return dot != std::string_view::npos && dot > 0 && domain.back() != '.';
}

// Adds a new access token and, unless one is passed in to be kept, a new refresh token. A kept
// refresh token is returned as it came and its row is not touched, so renewing access does not
// extend its life.
SignedIn Accounts::issue(const std::string& userId, std::optional<std::string> keptRefreshToken) {
    std::int64_t now = clock::now();
    // Expired rows are cleared whenever tokens are issued. The bound matches the lookups, which
    // ask for expires > now: a token expiring at 1000 is already dead at 1000.
    store_.execute("DELETE FROM tokens WHERE expires <= ?", now);
    std::string token = secrets::randomHex(secretBytes);
    store_.execute("INSERT INTO tokens (fingerprint, user_id, kind, expires) VALUES (?, ?, 'access', ?)",
                   secrets::fingerprint(token), userId, now + tokenLife);
    std::string refreshToken;
    if (keptRefreshToken) {
        refreshToken = std::move(*keptRefreshToken);
    } else {
        refreshToken = secrets::randomHex(secretBytes);
        store_.execute("INSERT INTO tokens (fingerprint, user_id, kind, expires) VALUES (?, ?, 'refresh', ?)",
                       secrets::fingerprint(refreshToken), userId, now + refreshLife);
    }
    auto q = store_.query("SELECT email, display_name FROM users WHERE user_id = ?", userId);
    if (!q.next()) throw badToken();
    return SignedIn{userId, q.text(0), q.text(1), std::move(token), std::move(refreshToken), tokenLife};
}

SignedIn Accounts::signUp(const std::string& typedEmail, const std::string& password) {
    std::string email = normalisedEmail(typedEmail);
    checkForm(email, password);
    if (password.size() < shortestPassword)
        throw signInRefusal(400, SignInError::weakPassword, "the password needs at least 6 characters");
    auto inUse = [] {
        return signInRefusal(409, SignInError::emailInUse, "the e-mail address is already in use");
    };
    // A quick look first spares the slow hash for an address that is taken; the unique key decides.
    bool taken =
        store_.transaction([&] { return store_.query("SELECT 1 FROM users WHERE email = ?", email).next(); });
    if (taken) throw inUse();
    std::string hash = secrets::hashPassword(password);
    // An empty string is how hashPassword reports failure; it must not reach the users table as a
    // hash.
    if (hash.empty()) throw std::runtime_error("the password could not be hashed");
    return store_.transaction([&] {
        // Another sign-up may have taken the address while the hash was computed, so the look is
        // repeated in the transaction that inserts.
        if (store_.query("SELECT 1 FROM users WHERE email = ?", email).next()) throw inUse();
        std::string userId = secrets::randomHex(14);
        store_.execute("INSERT INTO users (user_id, email, password_hash, created) VALUES (?, ?, ?, ?)",
                       userId, email, hash, clock::now());
        // Issued in the same transaction as the insert, because issue reads the new user's row
        // back for its answer.
        return issue(userId);
    });
}

SignedIn Accounts::signIn(const std::string& typedEmail, const std::string& password) {
    std::string email = normalisedEmail(typedEmail);
    checkForm(email, password);
    auto found = store_.transaction([&] {
        auto q = store_.query("SELECT user_id, password_hash FROM users WHERE email = ?", email);
        if (!q.next())
            throw signInRefusal(404, SignInError::userNotFound, "there is no account with this address");
        return std::pair(q.text(0), q.text(1));
    });
    const std::string& userId = found.first;
    const std::string& hash = found.second;
    if (!secrets::passwordMatches(hash, password))
        throw signInRefusal(401, SignInError::wrongPassword, "the password is wrong");
    return store_.transaction([&] {
        // A reset between the check and now makes the checked hash stale.
        auto q = store_.query("SELECT password_hash FROM users WHERE user_id = ?", userId);
        // Without this comparison, a sign-in begun with the old password could add tokens just
        // after finishReset had deleted all of that user's.
        if (!q.next() || !secrets::sameText(q.text(0), hash))
            throw signInRefusal(401, SignInError::wrongPassword, "the password is wrong");
        return issue(userId);
    });
}

SignedIn Accounts::refresh(const std::string& refreshToken) {
    if (refreshToken.empty()) throw badToken();
    std::string print = secrets::fingerprint(refreshToken);
    return store_.transaction([&] {
        // The kind condition keeps an access token from being used to renew itself; holder has the
        // opposite condition, so a refresh token does not open what an access token does.
        auto q =
            store_.query("SELECT fingerprint, user_id FROM tokens WHERE fingerprint = ? AND kind = 'refresh' "
                         "AND expires > ?",
                         print, clock::now());
        if (!q.next() || !secrets::sameText(q.text(0), print)) throw badToken();
        return issue(q.text(1), refreshToken);
    });
}

// Turns an access token into its user's id. An empty, unknown or expired token, or one of the
// other kind, gets the same 401 refusal.
std::string Accounts::holder(const std::string& token) {
    if (token.empty()) throw badToken();
    std::string print = secrets::fingerprint(token);
    return store_.transaction([&] {
        auto q =
            store_.query("SELECT fingerprint, user_id FROM tokens WHERE fingerprint = ? AND kind = 'access' "
                         "AND expires > ?",
                         print, clock::now());
        if (!q.next() || !secrets::sameText(q.text(0), print)) throw badToken();
        return q.text(1);
    });
}

Profile Accounts::setDisplayName(const std::string& token, const std::string& name) {
    // holder runs a transaction of its own, finished before the next one opens. If the user's row
    // is gone by then, the update changes nothing and the read below it refuses.
    std::string userId = holder(token);
    return store_.transaction([&] {
        store_.execute("UPDATE users SET display_name = ? WHERE user_id = ?", name, userId);
        auto q = store_.query("SELECT email, display_name FROM users WHERE user_id = ?", userId);
        if (!q.next()) throw badToken();
        return Profile{userId, q.text(0), q.text(1)};
    });
}

// Returns nothing both for a malformed address and for one without an account, rather than
// throwing as signIn does. The result holds the only plain copy of the code. Earlier codes of the
// same user stay live until they expire or a reset is finished.
std::optional<Accounts::ResetStart> Accounts::startReset(const std::string& typedEmail) {
    std::string email = normalisedEmail(typedEmail);
    if (!plausibleEmail(email)) return std::nullopt;
    return store_.transaction([&]() -> std::optional<ResetStart> {
        auto q = store_.query("SELECT user_id FROM users WHERE email = ?", email);
        if (!q.next()) return std::nullopt;
        std::int64_t now = clock::now();
        store_.execute("DELETE FROM reset_codes WHERE expires <= ?", now);
        std::string code = secrets::randomHex(secretBytes);
        store_.execute("INSERT INTO reset_codes (fingerprint, user_id, expires) VALUES (?, ?, ?)",
                       secrets::fingerprint(code), q.text(0), now + resetCodeLife);
        return ResetStart{email, std::move(code)};
    });
}

// Only looks: the code is not used up, so it can be tested before the new password is sent.
bool Accounts::resetCodeLive(const std::string& code) {
    if (code.empty()) return false;
    std::string print = secrets::fingerprint(code);
    return store_.transaction([&] {
        auto q = store_.query("SELECT fingerprint FROM reset_codes WHERE fingerprint = ? AND expires > ?",
                              print, clock::now());
        return q.next() && secrets::sameText(q.text(0), print);
    });
}

void Accounts::finishReset(const std::string& code, const std::string& password) {
    auto dead = [] {
        return signInRefusal(400, SignInError::other, "the link has expired or was already used");
    };
    // A dead code is refused before the costly hash. A password that is too short is refused
    // without touching the code, so the same link can be tried again.
    if (!resetCodeLive(code)) throw dead();
    if (password.size() < shortestPassword)
        throw signInRefusal(400, SignInError::weakPassword, "the password needs at least 6 characters");
    std::string hash = secrets::hashPassword(password);
    if (hash.empty()) throw std::runtime_error("the password could not be hashed");
    std::string print = secrets::fingerprint(code);
    store_.transaction([&] {
        // Looked up again: the same link may have been used meanwhile.
        auto q = store_.query("SELECT user_id FROM reset_codes WHERE fingerprint = ? AND expires > ?", print,
                              clock::now());
        if (!q.next()) throw dead();
        std::string userId = q.text(0);
        // The three writes belong together: the new hash replaces the old, all of the user's reset
        // codes go, not just this one, and so do all tokens, which ends every session and makes
        // the player sign in with the new password.
        store_.execute("UPDATE users SET password_hash = ? WHERE user_id = ?", hash, userId);
        store_.execute("DELETE FROM reset_codes WHERE user_id = ?", userId);
        store_.execute("DELETE FROM tokens WHERE user_id = ?", userId);
    });
}

} // namespace server
