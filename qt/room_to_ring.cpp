// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
#include "qt/room_to_ring.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace horlo {
namespace {

// Measured: the box, the notification's thread and its bus take about
// this many; the chime, which has its own "no sound" line, is not counted.
constexpr int kSpareDescriptors = 8;
constexpr int kSpareThreads = 4;
// Address space for what the window, its box and the libraries loaded
// after the start take (a process may be held to less with ulimit -v):
// past it, libraries fail in ways that end the program.
constexpr std::size_t kSpareMemoryBytes = std::size_t{80} << 20;

std::string Memory()
{
    void* reserved = mmap(nullptr, kSpareMemoryBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED)
        return "too little memory: " + std::error_code(errno, std::generic_category()).message();
    munmap(reserved, kSpareMemoryBytes);
    return {};
}

std::string Descriptors()
{
    std::vector<int> opened;
    std::string lack;
    for (int i = 0; i < kSpareDescriptors; ++i) {
        const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            lack = "too few file descriptors: " + std::error_code(errno, std::generic_category()).message();
            break;
        }
        opened.push_back(descriptor);
    }
    for (const int descriptor : opened)
        close(descriptor);
    return lack;
}

// All at once, as the alarm has them running together.
std::string Threads()
{
    std::mutex held;
    std::vector<std::thread> threads;
    std::string lack;
    {
        std::lock_guard lock(held);
        for (int i = 0; i < kSpareThreads; ++i) {
            try {
                threads.emplace_back([&held] { std::lock_guard wait(held); });
            } catch (const std::system_error& error) {
                lack = std::string("no room for a thread: ") + error.code().message();
                break;
            }
        }
    }
    for (std::thread& thread : threads)
        thread.join();
    return lack;
}

}  // namespace

std::string MemoryLacking()
{
    if (std::string lack = Memory(); !lack.empty())
        return lack;
    return Threads();
}

std::string DescriptorsLacking() { return Descriptors(); }

}  // namespace horlo
