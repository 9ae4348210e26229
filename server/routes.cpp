/*
 * Binds HTTP paths to calls on the shared services and turns the results into JSON, stored files
 * or, for the reset link, small HTML pages. Handlers that can fail run inside one wrapper, so they
 * report an error by throwing a Refusal, and they check the request's body before they pass its
 * members on. Document requests first have the token matched to the user in the path. The handlers
 * keep a reference to the services, which must therefore live as long as the HTTP server runs.
 */
#include "routes.h"

#include "clock.h"
#include "files.h"
#include "news.h"
#include "refusal.h"
#include "secrets.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

namespace server {

namespace {

using json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;

void send(Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// Title and content go into the page as they are: callers pass fixed titles and escape whatever
// came from the request before it becomes part of the content.
void sendPage(Response& res, int status, const std::string& title, const std::string& content) {
    res.status = status;
    res.set_content(
        "<!doctype html>\n<html><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>" +
            title +
            "</title></head><body style=\"font-family:sans-serif;max-width:28em;margin:3em auto\">"
            "<h1>" +
            title + "</h1>" + content + "</body></html>\n",
        "text/html; charset=utf-8");
}

// Quotes are replaced too, because resetForm puts the result inside a quoted attribute. Working
// character by character keeps the ampersand of an added entity from being escaped again.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

/// The body as a JSON object, or a 400.
json objectBody(const Request& req) {
    // With exceptions off, malformed text parses to a discarded value, so the one test below turns
    // down broken JSON as well as arrays and bare values.
    json body = json::parse(req.body, nullptr, false);
    if (!body.is_object()) throw badRequest();
    return body;
}

/// A member that must be a text.
std::string text(const json& body, const char* name) {
    auto it = body.find(name);
    if (it == body.end() || !it->is_string()) throw badRequest();
    return it->get<std::string>();
}

/// A member that must be a JSON object; answered as its JSON text.
std::string objectText(const json& body, const char* name) {
    auto it = body.find(name);
    if (it == body.end() || !it->is_object()) throw badRequest();
    return it->dump();
}

std::string bearerToken(const Request& req) {
    const std::string header = req.get_header_value("Authorization");
    const std::string scheme = "Bearer ";
    // "Bearer abc" gives "abc". A missing header or another scheme gives an empty text, which
    // callers pass on like any other token. The comparison is case-sensitive.
    return header.compare(0, scheme.size(), scheme) == 0 ? header.substr(scheme.size()) : std::string();
}

/// The address the request was sent to, as the client sees it; the listening address when its Host
/// header is missing or odd.
std::string ownAddress(const Request& req, const Services& services) {
    const std::string host = req.get_header_value("Host");
    // Only characters that a host name, a port or a bracketed IPv6 address needs are accepted,
    // since the text becomes part of links: "[::1]:8787" is used, "a/b" falls back to the
    // listening address.
    bool plain =
        !host.empty() && host.size() < 256 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        });
    return plain ? "http://" + host : services.listeningAddress;
}

json signedInReply(const SignedIn& s) {
    return {{"user_id", s.userId},
            {"email", s.email},
            {"display_name", s.displayName},
            {"token", s.token},
            {"refresh_token", s.refreshToken},
            {"expires_in", s.expiresIn}};
}

json registrationReply(const Registration& r, const char* message) {
    return {{"message", message}, {"internal_id", r.internalId}, {"user_id", r.publicUid}};
}

/// The user whose document `req` names, once the bearer's token is checked to be that user's.
std::string documentOwner(const Request& req, Services& services) {
    // A token that is not live makes holder throw first, so the 403 is only for a live token of
    // another user. The wanted id is not looked up, so the answer does not tell whether that user
    // exists. matches[1] is the path segment that the route's pattern captured, so only routes
    // with such a group may call this.
    std::string holder = services.accounts.holder(bearerToken(req));
    std::string wanted = req.matches[1];
    if (!secrets::sameText(holder, wanted)) throw Refusal(403, {{"error", "forbidden"}});
    return holder;
}

/// A path fit for a log line: printable, and not too long.
std::string loggable(const std::string& path) {
    // Control characters are replaced so that a line break in a path cannot start a log line of
    // its own; the cut at 200 bytes bounds its length.
    std::string out = path.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

// The hidden field carries the code into the form's POST, whose address has no query. The 6 in the
// label and in minlength repeats Accounts::shortestPassword, as does the note the POST handler
// passes, so they have to change together.
std::string resetForm(const std::string& code, const std::string& note) {
    return (note.empty() ? "" : "<p><strong>" + escapeHtml(note) + "</strong></p>") +
           "<form method=\"post\" action=\"/auth/reset/confirm\">"
           "<input type=\"hidden\" name=\"code\" value=\"" +
           escapeHtml(code) +
           "\"><p><label>New password (at least 6 characters)<br>"
           "<input type=\"password\" name=\"password\" minlength=\"6\" required autofocus></label></p>"
           "<p><button type=\"submit\">Save the new password</button></p></form>";
}

const char* const deadLink =
    "<p>This link has expired or was already used. Ask for a new mail in the game.</p>";

/// Runs a handler, turning a refusal into its answer and any other failure into a 500 that is logged.
template <class Handler>
httplib::Server::Handler guarded(Handler handler) {
    // The handler is captured by value because the returned function outlives this call. Refusal
    // derives from std::exception, so its catch must come first, or refusals would be answered as
    // 500.
    return [handler](const Request& req, Response& res) {
        try {
            handler(req, res);
        } catch (const Refusal& refusal) {
            send(res, refusal.status, refusal.body);
        } catch (const std::exception& e) {
            // The cause goes to the log only; the client just hears "internal".
            spdlog::error("{} {} failed: {}", req.method, loggable(req.path), e.what());
            send(res, 500, {{"error", "internal"}});
        }
    };
}

} // namespace

void installRoutes(httplib::Server& http, Services& s) {
    // A larger body is answered by the library with 413, which the error handler below words as
    // "too_large".
    http.set_payload_max_length(largestBody);

    http.set_logger([](const Request& req, const Response& res) {
        // The path only: a query may carry a reset code, and bodies carry passwords.
        spdlog::info("{} {} {}", req.method, loggable(req.path), res.status);
    });
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& res) {
        // The library also calls this for errors that a handler has already answered. A body that
        // is present stays, such as the "absent" of a missing document; an unknown path arrives
        // with an empty one and gets "not_found".
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const char* kind = res.status == 404   ? "not_found"
                           : res.status == 413 ? "too_large"
                           : res.status == 400 ? "bad_request"
                           : res.status >= 500 ? "internal"
                                               : "refused";
        send(res, res.status, {{"error", kind}});
        return httplib::Server::HandlerResponse::Handled;
    }));
    http.set_post_routing_handler([](const Request&, Response& res) {
        if (!res.has_header("Date")) res.set_header("Date", clock::httpDate(clock::now()));
    });

    // The web service
    http.Post("/register_anonymous", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  // The three members must be present as texts, or the answer is 400, but their
                  // values are not used: registerAnonymous takes no arguments.
                  for (const char* member : {"email", "password", "user_id"}) text(body, member);
                  send(res, 200, registrationReply(s.web.registerAnonymous(), "registered"));
              }));
    http.Post("/register", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  // All three members are read before the call starts, so a missing one throws
                  // while nothing is registered yet.
                  auto reg = s.web.registerAccount(text(body, "email"), text(body, "password"),
                                                   text(body, "user_id"));
                  send(res, 200, registrationReply(reg, "upgraded"));
              }));
    http.Post("/track_event", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  s.web.trackEvent(text(body, "id"), text(body, "type"), text(body, "user_timestamp"),
                                   objectText(body, "payload"));
                  send(res, 200, {{"message", "ok"}});
              }));
    http.Post("/analytics", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  auto time = body.find("time");
                  // The time may be a text or a number and is passed on as text either way: 17.5
                  // becomes "17.5", and a text loses its JSON quotes.
                  if (time == body.end() || !(time->is_string() || time->is_number())) throw badRequest();
                  s.web.recordAnalytics(text(body, "name"), objectText(body, "params"), text(body, "user_id"),
                                        time->is_string() ? time->get<std::string>() : time->dump());
                  send(res, 200, {{"message", "ok"}});
              }));

    // Sign-in
    http.Post("/auth/signup", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  send(res, 200,
                       signedInReply(s.accounts.signUp(text(body, "email"), text(body, "password"))));
              }));
    http.Post("/auth/signin", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  send(res, 200,
                       signedInReply(s.accounts.signIn(text(body, "email"), text(body, "password"))));
              }));
    http.Post("/auth/refresh", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  send(res, 200, signedInReply(s.accounts.refresh(text(body, "refresh_token"))));
              }));
    http.Post(
        "/auth/profile", guarded([&s](const Request& req, Response& res) {
            json body = objectBody(req);
            Profile p = s.accounts.setDisplayName(bearerToken(req), text(body, "display_name"));
            send(res, 200, {{"user_id", p.userId}, {"email", p.email}, {"display_name", p.displayName}});
        }));
    http.Post("/auth/reset", guarded([&s](const Request& req, Response& res) {
                  json body = objectBody(req);
                  // The answer is the same whether or not the address has an account.
                  if (auto start = s.accounts.startReset(text(body, "email"))) {
                      // The link leads to the GET handler below, at the configured server_url if
                      // there is one, else at the address this request was sent to. The mail goes
                      // to the address as stored, not as typed.
                      std::string link = s.settings.publicAddress(ownAddress(req, s)) +
                                         "/auth/reset/confirm?code=" + start->code;
                      s.outbox.writeResetMail(start->email, link);
                  }
                  send(res, 200, {{"message", "sent"}});
              }));
    http.Get("/auth/reset/confirm", guarded([&s](const Request& req, Response& res) {
                 std::string code = req.get_param_value("code");
                 // Opening the link only checks the code and does not use it up, so loading the
                 // page twice does no harm; the code ends with a successful POST.
                 if (!s.accounts.resetCodeLive(code)) return sendPage(res, 400, "Fernwick Tavi", deadLink);
                 sendPage(res, 200, "A new password", resetForm(code, ""));
             }));
    http.Post("/auth/reset/confirm", guarded([&s](const Request& req, Response& res) {
                  // The library adds the fields of a URL-encoded form to the request's parameters,
                  // so code and password are read like query values.
                  std::string code = req.get_param_value("code");
                  try {
                      s.accounts.finishReset(code, req.get_param_value("password"));
                  } catch (const Refusal& refusal) {
                      // A refusal can mean a dead code or an unfit password. Asking again whether
                      // the code lives tells them apart, and because a refusal has changed
                      // nothing, a live code can go into a fresh form for another try. Catching it
                      // here gives the browser a page where the wrapper would send JSON.
                      if (!s.accounts.resetCodeLive(code))
                          return sendPage(res, 400, "Fernwick Tavi", deadLink);
                      return sendPage(res, 400, "A new password",
                                      resetForm(code, "The password needs at least 6 characters."));
                  }
                  sendPage(res, 200, "Password changed",
                           "<p>Your new password is set. Sign in with it in the game.</p>");
              }));

    // Cloud documents
    http.Get(R"(/users/([^/]+))", guarded([&s](const Request& req, Response& res) {
                 // documentOwner throws on a bad token or a foreign id before the read begins.
                 auto doc = s.documents.read(documentOwner(req, s));
                 // "absent" lets a client tell a user without a document from a wrong path, which
                 // gets "not_found" with the same status.
                 if (!doc) return send(res, 404, {{"error", "absent"}});
                 res.set_content(*doc, "application/json");
             }));
    http.Put(R"(/users/([^/]+))", guarded([&s](const Request& req, Response& res) {
                 std::string owner = documentOwner(req, s);
                 // Called only for its check: it throws a 400 unless the body is a JSON object.
                 // The text is then written as it was sent, so a 1.50 in it is not rewritten as
                 // 1.5.
                 objectBody(req);
                 s.documents.write(owner, req.body);
                 send(res, 200, {{"ok", true}});
             }));

    // The rest
    http.Get("/config", guarded([&s](const Request& req, Response& res) {
                 send(res, 200, s.settings.answer(ownAddress(req, s)));
             }));
    http.Get("/ping", [](const Request&, Response& res) { res.status = 204; });
    // The time itself travels in the Date header, which the post-routing handler adds; no-store
    // keeps caches from repeating an old moment.
    http.Get("/time", [](const Request&, Response& res) {
        res.status = 204;
        res.set_header("Cache-Control", "no-store");
    });
    http.Get("/geo", guarded([&s](const Request&, Response& res) { send(res, 200, s.geo.answer()); }));
    // Unlike a dot, this pattern also matches line breaks, so such a path reaches findNewsFile and
    // is refused with 400. Slashes match too, which allows subfolders; a bare "/news/" gives an
    // empty name and is refused.
    http.Get(R"(/news/([\s\S]*))", guarded([&s](const Request& req, Response& res) {
                 NewsLookup found = findNewsFile(s.newsFolder, req.matches[1].str());
                 if (found.outcome == NewsLookup::Outcome::refused) throw badRequest();
                 if (found.outcome == NewsLookup::Outcome::missing)
                     return send(res, 404, {{"error", "not_found"}});
                 auto content = files::read(found.file);
                 // The file can vanish between the lookup and the read; that counts as not found
                 // too.
                 if (!content) return send(res, 404, {{"error", "not_found"}});
                 res.set_content(std::move(*content), contentTypeOf(found.file));
             }));
}

} // namespace server
