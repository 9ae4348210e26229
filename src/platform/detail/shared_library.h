#pragma once
/// Opening a system library by hand, for the libraries the game loads only when first needed, and
/// taking its functions by name. Nothing here is ever closed: what a library made may outlive its user.

#include <initializer_list>
#include <string>

namespace platform::detail {

/// The library `file` (a name with its major version, "libcurl.so.4"); null when it cannot be
/// loaded, with `error` set unless it already says something.
void* openSharedLibrary(const std::string& file, std::string& error);

/// `pointer` = the function `name` from the first of `libraries` that has it, typed as `pointer` is;
/// null when none does, with `error` ("no `name` in `what`") set unless it already says something.
void* findFunction(std::initializer_list<void*> libraries, const char* name, const char* what,
                   std::string& error);
template <class Pointer>
void bindFunction(std::initializer_list<void*> libraries, const char* name, const char* what,
                  Pointer& pointer, std::string& error) {
    pointer = reinterpret_cast<Pointer>(findFunction(libraries, name, what, error));
}

} // namespace platform::detail
