#pragma once
// A request that the server turns down: the HTTP status and the JSON body that says why. Handlers throw
// one before they change anything, and the routes turn it into the answer.

#include "platform/sign_in_codes.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>

namespace server {

struct Refusal : std::exception {
    int status;
    nlohmann::ordered_json body;

    Refusal(int status, nlohmann::ordered_json body) : status(status), body(std::move(body)) {}
    const char* what() const noexcept override { return "request refused"; }
};

/// Malformed JSON, or a member missing or of the wrong type.
inline Refusal badRequest() { return Refusal(400, {{"error", "bad_request"}}); }

/// The sign-in kinds of failure, by the numbers the game's account panel knows.
using SignInError = platform::SignInCode;

/// A sign-in failure: {"error": {"code": N, "message": "..."}}.
inline Refusal signInRefusal(int status, SignInError code, std::string message) {
    return Refusal(status, {{"error", {{"code", static_cast<int>(code)}, {"message", std::move(message)}}}});
}

} // namespace server
