#pragma once
/// The sign-in service's error codes, by kind: the number a refusal carries in its body,
/// {"error": {"code": N, "message": "…"}}. The account panel chooses its warning by them and the
/// stand-in server answers with them, so both take them from here. This header includes nothing and
/// is the one piece of the game that the server includes.

namespace platform {

enum class SignInCode : int {
    other = 1, ///< any refusal of no kind below (a bad token, a used link)
    emailInUse = 8,
    invalidEmail = 11,
    wrongPassword = 12,
    userNotFound = 14,
    weakPassword = 23,
    missingEmail = 37,
    missingPassword = 38,
};

} // namespace platform
