// SPDX-License-Identifier: MIT
#include "sound/chime_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#ifndef HORLO_CHIME_MODULE_FROM_BIN
#error "HORLO_CHIME_MODULE_FROM_BIN names the module's folder relative to the program's"
#endif

namespace horlo {

ChimeModule LoadChimeModule()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {nullptr, "cannot find the program's folder: " + error.message()};
    const std::filesystem::path module =
        (program.parent_path() / HORLO_CHIME_MODULE_FROM_BIN / kChimeModuleFile).lexically_normal();
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, dlerror()};  // NOLINT(concurrency-mt-unsafe): glibc keeps its message per thread
    void* create = dlsym(handle, kCreateChimeOutputSymbol);
    if (!create)
        return {nullptr, module.string() + " has no " + kCreateChimeOutputSymbol};
    return {reinterpret_cast<CreateChimeOutput>(create), {}};
}

}  // namespace horlo
