/*
 * Loads a library on the first `open` and looks up functions by name for `bind`, which therefore
 * needs a successful `open` before it.
 */
#include "engine/io/shared_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {

bool SharedLibrary::open() {
    if (!tried_) {
        // Set before the attempt, so a failure is remembered and neither retried nor logged again.
        tried_ = true;
        handle_ = ::dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) Log::error("Cannot load the library [%s]: %s", name_, ::dlerror());
    }
    return handle_ != nullptr;
}

void* SharedLibrary::_symbol(const char* symbol) {
    if (!handle_) return nullptr;
    void* address = ::dlsym(handle_, symbol);
    if (!address) Log::error("The library [%s] has no [%s]", name_, symbol);
    return address;
}

}  // namespace engine
