#pragma once
/// A problem with one art file (bad XML, a missing part, an unknown colour): the message names the file.

#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bake
