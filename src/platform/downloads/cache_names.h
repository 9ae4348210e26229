#pragma once
/// How downloaded pictures and videos are named and keyed in the download cache: which addresses may
/// be fetched at all, the file name an address is stored under, and the content key of a picture.
/// A name is never taken from outside as it stands when it could leave the cache's folder.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::downloads {

/// True for an http or https address (the scheme in any case) without blanks or control characters;
/// any other link (file:, data:, a bare path...) is never fetched.
bool fetchable(std::string_view url);

/// SHA-256 of `bytes` as 64 lowercase hexadecimal digits.
std::string sha256Hex(std::span<const std::uint8_t> bytes);
std::string sha256Hex(std::string_view text);

/// The file an address is stored under: everything after its last "/", query part included. A name
/// that is empty, "." or "..", or holds a backslash or a control character is replaced by the
/// address's SHA-256.
std::string GetFileNameFromUrl(std::string_view url);

/// The content key's file beside a stored picture: its last extension replaced by "hash" (".hash"
/// appended when it has none).
std::string hashFileName(const std::string& name);

} // namespace platform::downloads
