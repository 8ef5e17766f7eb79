// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "sound/module_file_check.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

// The linker's name for the ELF header of the program it links: the class,
// byte order and machine a module must share with this program, whatever
// it was built for.
extern "C" const ElfW(Ehdr) __ehdr_start;  // NOLINT(bugprone-reserved-identifier)

namespace horlo {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

// Reads exactly `size` bytes at `offset`; false at an error or the file's end.
bool ReadAt(int file, std::uint64_t offset, void* into, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(into);
    while (size > 0) {
        const ssize_t got = pread(file, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Whether the `length` bytes from `offset` lie within a file of `size`
// bytes; the headers' figures are the file's, and may be anything.
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

// `what` ends at the byte after `offset` and `length`, past the file's end.
std::string CutShort(std::uint64_t size, const char* what, std::uint64_t offset, std::uint64_t length)
{
    constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t end = length > kLast - offset ? kLast : offset + length;
    return "is cut short: " + std::to_string(size) + " bytes, where " + what + " at byte " + std::to_string(end);
}

}  // namespace

std::string CheckModuleFile(int file)
{
    struct stat status {};
    if (fstat(file, &status) != 0)
        return "cannot be read: " + std::error_code(errno, std::generic_category()).message();
    if (!S_ISREG(status.st_mode))
        return "is not a regular file";
    const auto size = static_cast<std::uint64_t>(status.st_size);

    // The identification first: it lies alike in every class, and says
    // how the rest of the header is laid out.
    Header header{};
    if (size < sizeof header.e_ident || !ReadAt(file, 0, header.e_ident, sizeof header.e_ident)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "is not an ELF object";
    const Header& ours = __ehdr_start;
    if (header.e_ident[EI_CLASS] != ours.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != ours.e_ident[EI_DATA])
        return "is an ELF object for another machine";
    if (!Inside(0, sizeof header, size) || !ReadAt(file, 0, &header, sizeof header))
        return CutShort(size, "its ELF header ends", 0, sizeof header);
    if (header.e_machine != ours.e_machine)
        return "is an ELF object for another machine";
    if (header.e_type != ET_DYN)
        return "is not a shared object";

    if (header.e_phentsize != sizeof(Segment) || header.e_phnum == 0)
        return "has no program headers that this program can read";
    const std::uint64_t segmentsSize = std::uint64_t{header.e_phnum} * sizeof(Segment);
    if (!Inside(header.e_phoff, segmentsSize, size))
        return CutShort(size, "its program headers end", header.e_phoff, segmentsSize);
    std::vector<Segment> segments(header.e_phnum);
    if (!ReadAt(file, header.e_phoff, segments.data(), static_cast<std::size_t>(segmentsSize)))
        return "cannot be read";
    bool loadable = false;
    for (const Segment& segment : segments) {
        if (segment.p_type != PT_LOAD)
            continue;
        loadable = true;
        if (!Inside(segment.p_offset, segment.p_filesz, size))
            return CutShort(size, "a loadable segment ends", segment.p_offset, segment.p_filesz);
    }
    if (!loadable)
        return "has no loadable segment";

    // The loader never reads them, but they come last in the file: their
    // end is where a whole file ends.
    if (header.e_shoff != 0) {
        const std::uint64_t sectionsSize = std::uint64_t{header.e_shnum} * header.e_shentsize;
        if (!Inside(header.e_shoff, sectionsSize, size))
            return CutShort(size, "its section headers end", header.e_shoff, sectionsSize);
    }
    return {};
}

}  // namespace horlo
