// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// The resources horlo.exe carries, read back from the built program the way
// Windows reads them: the chime as "WAVE" 102 in US English, byte for byte
// the generated one; the icon with an image of 256 colours for every size
// it is shown at and for Explorer's large views; the version and copyright; the manifest's resolution awareness,
// controls and supported Windows versions.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/file_bytes.h"

namespace {

constexpr WORD kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::string FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = LoadLibraryExA(FromEnvironment("HORLO_EXE").c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program_, nullptr) << "cannot open " << FromEnvironment("HORLO_EXE");
    }
    void TearDown() override
    {
        if (program_)
            FreeLibrary(program_);
    }

    std::string_view Bytes(const char* type, const char* name, WORD language = kUsEnglish) const
    {
        HRSRC found = FindResourceExA(program_, type, name, language);
        if (!found)
            return {};
        const void* bytes = LockResource(LoadResource(program_, found));
        return {static_cast<const char*>(bytes), SizeofResource(program_, found)};
    }

    HMODULE program_ = nullptr;
};

TEST_F(ProgramResources, ChimeIsTheGeneratedWaveInUsEnglish)
{
    const std::string_view chime = Bytes("WAVE", MAKEINTRESOURCEA(102));
    ASSERT_EQ(chime.size(), 59436u);
    const std::string generated = horlo::test::FileBytes(FromEnvironment("HORLO_CHIME"));
    ASSERT_FALSE(generated.empty()) << "cannot read " << FromEnvironment("HORLO_CHIME");
    EXPECT_TRUE(chime == generated) << "the embedded chime differs from the generated one";
    EXPECT_EQ(chime.substr(0, 4), "RIFF");
    EXPECT_EQ(chime.substr(8, 4), "WAVE");
}

#pragma pack(push, 2)
struct IconDirectoryEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramResources, IconHasItsImagesOf256Colours)
{
    const std::string_view group = Bytes(MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, MAKEINTRESOURCEA(1));
    ASSERT_GE(group.size(), 6u);
    const WORD count = *reinterpret_cast<const WORD*>(group.data() + 4);
    ASSERT_EQ(count, 11);
    ASSERT_EQ(group.size(), 6u + count * sizeof(IconDirectoryEntry));
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const IconDirectoryEntry*>(group.data() + 6) + i;
        // A width of 0 stands for 256.
        sizes.push_back(entry->width ? entry->width : 256);
        EXPECT_EQ(entry->width, entry->height);
        EXPECT_EQ(entry->bitCount, 8) << "image " << i;
        // Each image is a bitmap with its mask: twice the height.
        const std::string_view image = Bytes(MAKEINTRESOURCEA(3) /* RT_ICON */, MAKEINTRESOURCEA(entry->id));
        ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
        EXPECT_EQ(header->biHeight, 2 * header->biWidth);
    }
    // 32 and 16 for the window and the task bar, both grown with the
    // resolution up to 192 dots per inch, and Explorer's large views.
    EXPECT_EQ(sizes, (std::vector<int>{32, 16, 20, 24, 28, 40, 48, 56, 64, 128, 256}));
}

TEST_F(ProgramResources, VersionIsTheProjects)
{
    const std::string_view info = Bytes(MAKEINTRESOURCEA(16) /* RT_VERSION */, MAKEINTRESOURCEA(1));
    const std::string_view signature("\xBD\x04\xEF\xFE", 4);
    const auto at = info.find(signature);
    ASSERT_NE(at, std::string_view::npos);
    const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(info.data() + at);
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "."
                              + std::to_string(LOWORD(fixed->dwFileVersionMS)) + "."
                              + std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, FromEnvironment("HORLO_VERSION"));
}

// The version information's strings are UTF-16; this finds one by its
// ASCII value.
bool HoldsText(std::string_view info, std::string_view text)
{
    std::string wide;
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return info.find(wide) != std::string_view::npos;
}

TEST_F(ProgramResources, VersionCarriesTheLicencesCopyrightLine)
{
    const std::string_view info = Bytes(MAKEINTRESOURCEA(16) /* RT_VERSION */, MAKEINTRESOURCEA(1));
    const std::string copyright = FromEnvironment("HORLO_COPYRIGHT");
    ASSERT_EQ(copyright.rfind("Copyright ", 0), 0u) << "HORLO_COPYRIGHT: " << copyright;
    EXPECT_TRUE(HoldsText(info, "LegalCopyright"));
    EXPECT_TRUE(HoldsText(info, copyright)) << "no \"" << copyright << "\" in the version information";
}

TEST_F(ProgramResources, ManifestAsksForPerMonitorResolutionAndCurrentControls)
{
    const std::string_view manifest = Bytes(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
    EXPECT_NE(manifest.find("PerMonitorV2, PerMonitor"), std::string_view::npos);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string_view::npos);
}

// Every Windows the program runs on, from the oldest its header admits.
class SupportedWindows : public ProgramResources, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SupportedWindows, IsListedInTheManifest)
{
    const std::string_view manifest = Bytes(MAKEINTRESOURCEA(24) /* RT_MANIFEST */, MAKEINTRESOURCEA(1));
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + GetParam().second + "\"/>"), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(Windows, SupportedWindows,
                         ::testing::Values(std::pair{"Windows8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
                                           std::pair{"Windows8_1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
                                           std::pair{"Windows10And11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}),
                         [](const auto& row) { return std::string(row.param.first); });

}  // namespace
