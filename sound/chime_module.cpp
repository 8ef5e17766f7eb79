// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "sound/chime_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "sound/module_file_check.h"

#ifndef HORLO_CHIME_MODULE_FROM_BIN
#error "HORLO_CHIME_MODULE_FROM_BIN names the module's folder relative to the program's"
#endif

namespace horlo {
namespace {

// The name the loader opens a checked file by, and knows the module by for
// the rest of the run. By the process's number where that names this very
// descriptor: a debugger, or the sanitizers' symbolizer, reads the name
// from a process of its own, where "self" is that other process. "self"
// where /proc counts processes otherwise (another PID namespace's).
std::string NameForTheLoader(int descriptor)
{
    const std::string entry = "/fd/" + std::to_string(descriptor);
    std::string byNumber = "/proc/" + std::to_string(getpid()) + entry;
    struct stat named {};
    struct stat checked {};
    if (stat(byNumber.c_str(), &named) == 0 && fstat(descriptor, &checked) == 0 && named.st_dev == checked.st_dev
        && named.st_ino == checked.st_ino)
        return byNumber;
    return "/proc/self" + entry;
}

}  // namespace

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
    // Read, checked and loaded through one descriptor: the file loaded is
    // the file checked, even where another took its name in between (a
    // package upgrade renames the new file over the old one). A file cut
    // short in place after the check is beyond what a check can see.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {nullptr, file.string() + ": cannot open shared object file: "
                             + std::error_code(errno, std::generic_category()).message()};
    if (const std::string why = CheckModuleFile(descriptor); !why.empty()) {
        close(descriptor);
        return {nullptr, file.string() + " " + why};
    }
    const std::string opened = NameForTheLoader(descriptor);
    void* handle = dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::string why = dlerror();  // NOLINT(concurrency-mt-unsafe): glibc keeps its message per thread
        close(descriptor);
        if (why.starts_with(opened))
            why.replace(0, opened.size(), file.string());
        return {nullptr, why};
    }
    // The descriptor stays open for the rest of the run. The loader knows
    // the object by the name it was opened by, and keeps that name for as
    // long as the object stays loaded: for the run, where it is in use, or
    // where it was loaded already under another name and this load only
    // counted. Were the number reused for another file, a later load by
    // that name would be handed this object.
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
