#include "platform/shared_library.h"

#include <dlfcn.h>

namespace brelko {

// Bound at once, so a library missing a symbol of its own fails to open here rather than in a later
// call; local, since the program reaches its calls through the handle only.
SharedLibrary::SharedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ == nullptr ? nullptr : dlsym(handle_, name);
}

} // namespace brelko
