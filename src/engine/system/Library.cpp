/*
 * Opens a shared library through dlopen and looks up its functions by name.
 */
#include "engine/system/Library.h"

#include <dlfcn.h>

namespace engine {

// RTLD_NOW resolves the library's functions here, so a missing one fails the opening and not a
// later call.
Library::Library(const char* file) : _handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

void* Library::Symbol(const char* name) const { return _handle ? dlsym(_handle, name) : nullptr; }

}  // namespace engine
