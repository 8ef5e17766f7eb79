// SPDX-License-Identifier: MIT
#include "sound/chime_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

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
    return LoadChimeModule((program.parent_path() / HORLO_CHIME_MODULE_FROM_BIN / kChimeModuleFile).lexically_normal());
}

ChimeModule LoadChimeModule(const std::filesystem::path& file)
{
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, dlerror()};  // NOLINT(concurrency-mt-unsafe): glibc keeps its message per thread
    const auto unload = [handle](std::string why) {
        dlclose(handle);
        return ChimeModule{nullptr, std::move(why)};
    };
    auto* interfaceOf = reinterpret_cast<ChimeOutputInterfaceOf>(dlsym(handle, kChimeOutputInterfaceSymbol));
    if (!interfaceOf)
        return unload(file.string() + " is from another version of Horlo: it has no " + kChimeOutputInterfaceSymbol);
    if (const int theirs = interfaceOf(); theirs != kChimeOutputInterface)
        return unload(file.string() + " is from another version of Horlo: its interface is " + std::to_string(theirs)
                      + ", this program's " + std::to_string(kChimeOutputInterface));
    void* create = dlsym(handle, kCreateChimeOutputSymbol);
    if (!create)
        return unload(file.string() + " has no " + kCreateChimeOutputSymbol);
    return {reinterpret_cast<CreateChimeOutput>(create), {}};
}

}  // namespace horlo
