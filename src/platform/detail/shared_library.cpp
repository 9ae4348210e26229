/*
 * Opens shared libraries at run time and finds functions in them; a shared error text keeps the
 * first failure through later ones.
 */
#include "platform/detail/shared_library.h"

#include <dlfcn.h>

namespace platform::detail {

void* openSharedLibrary(const std::string& file, std::string& error) {
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error.empty()) error = file + " cannot be loaded: " + dlerror();
    return handle;
}

void* findFunction(std::initializer_list<void*> libraries, const char* name, const char* what,
                   std::string& error) {
    // Null handles are skipped, and the first library that has the name wins.
    for (void* library : libraries)
        if (library)
            if (void* f = dlsym(library, name)) return f;
    if (error.empty()) error = std::string("no ") + name + " in " + what;
    return nullptr;
}

} // namespace platform::detail
