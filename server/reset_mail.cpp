/*
 * Composes the reset mail as plain text and hands it to the atomic file writer, so a reader of the
 * folder does not find a half-written mail under its final name.
 */
#include "reset_mail.h"

#include "clock.h"
#include "files.h"
#include "secrets.h"

#include <fmt/format.h>

namespace server {

std::filesystem::path Outbox::writeResetMail(const std::string& to, const std::string& link) const {
    // One clock reading serves both the file name and the Date header, so the two name the same
    // second.
    std::int64_t now = clock::now();
    // The stamp sorts mails by time; the random part keeps two mails of one second apart, where an
    // equal name would make the second replace the first.
    auto file = folder_ / (clock::fileStamp(now) + "-" + secrets::randomHex(4) + ".txt");
    // The empty line ends the headers. The hour promised in the text has to match
    // Accounts::resetCodeLife.
    files::writeAtomically(file,
                           fmt::format("To: {}\r\n"
                                       "From: Fernwick Tavi <no-reply@fernwick-tavi.invalid>\r\n"
                                       "Date: {}\r\n"
                                       "Subject: Your Fernwick Tavi password\r\n"
                                       "Content-Type: text/plain; charset=utf-8\r\n"
                                       "\r\n"
                                       "Hello,\r\n"
                                       "\r\n"
                                       "someone asked for a new password for the Fernwick Tavi account of "
                                       "this address. To choose one, open this link within an hour:\r\n"
                                       "\r\n"
                                       "{}\r\n"
                                       "\r\n"
                                       "The link works once. If you did not ask, ignore this mail: your "
                                       "password stays as it is.\r\n"
                                       "\r\n"
                                       "Tavi and the pond\r\n",
                                       to, clock::httpDate(now), link));
    return file;
}

} // namespace server
