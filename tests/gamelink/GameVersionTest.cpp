/*
 * Checks how a game version is told from two words of the image page: the fingerprint dword and
 * the time stamp found through the PE header offset. Each test lays out that page in fake memory,
 * spoils or protects it where needed, and asks for the version. Detection needs both words to
 * match, whereas the dword alone is enough to show the game's image.
 */
#include <gtest/gtest.h>

#include "FakeGameMemory.h"
#include "database/Versions.h"
#include "gamelink/GameVersion.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

constexpr uint32_t kPeHeader = 0x108;

// The first page of the game's image: MZ header, the fingerprint dword, the PE header.
void LayOutImage(FakeGameMemory& memory, uint32_t imageDword, uint32_t stamp, uint32_t peHeader = kPeHeader) {
    // The page is read-only for the reader, but the stores below go past protections.
    memory.Map(kGameImageBase, 0x1000, PageAccess::ReadOnly);
    memory.StoreU32(kGameImageBase, 0x00905A4D);
    memory.StoreU32(kPeHeaderOffsetAddress, peHeader);
    memory.StoreU32(kFingerprintAddress, imageDword);
    // Signature and stamp stay at kPeHeader even when another peHeader is passed, so such an
    // offset leads away from them.
    memory.StoreU32(kGameImageBase + kPeHeader, 0x00004550);
    memory.StoreU32(kGameImageBase + kPeHeader + kTimeDateStampOffset, stamp);
}

}  // namespace

TEST(GameVersionTest, EachFingerprintNamesItsVersion) {
    struct Case {
        uint32_t imageDword;
        uint32_t stamp;
        uint32_t version;
        bool gameImage;  // the game's image, known version or not
    };
    // The rows cross dwords and stamps: 0x9A7AE9E1 is 6 or 7 depending on the stamp, and with a
    // stamp that belongs to neither it is still the game's image but has no version.
    const Case cases[] = {
        {0x91464771, 0x4CE3C324, 5, true},
        {0x9A7AE9E1, 0x4D2ED0EF, 6, true},
        {0x9A7AE9E1, 0x4FFBB308, 7, true},  // same dword as 6, told apart by the stamp
        {0x7938337A, 0x4D141507, 8, true},
        {0x8448F24F, 0x4D38D911, 9, true},
        {0x9A7AE9E1, 0x4D141507, kNoVersion, true},  // a third stamp with a shared dword
        {0x91464771, 0x4D38D911, kNoVersion, true},  // a known stamp of another version
        {0x12345678, 0x4CE3C324, kNoVersion, false},  // unknown dword
        {0, 0, kNoVersion, false},
    };
    for (const Case& c : cases) {
        FakeGameMemory memory;
        LayOutImage(memory, c.imageDword, c.stamp);
        EXPECT_EQ(DetectGameVersion(memory), c.version) << std::hex << c.imageDword << " " << c.stamp;
        EXPECT_EQ(ShowsGameImage(memory), c.gameImage) << std::hex << c.imageDword << " " << c.stamp;
    }
    FakeGameMemory closed;
    // This pair would be version 7 if the reader were open.
    LayOutImage(closed, 0x9A7AE9E1, 0x4FFBB308);
    closed.SetOpen(false);
    EXPECT_FALSE(ShowsGameImage(closed));
}

TEST(GameVersionTest, UnreadableImageIsNoVersion) {
    struct Case {
        const char* name;
        void (*spoil)(FakeGameMemory&);
    };
    // Each row breaks one step of a layout that otherwise reads as version 7, so the result can
    // only come from that step. An offset of 0x10000 points to a page that is not mapped.
    const Case cases[] = {
        {"closed reader", [](FakeGameMemory& m) { m.SetOpen(false); }},
        {"image page fails", [](FakeGameMemory& m) { m.SetAccess(kGameImageBase, 0x1000, PageAccess::Fault); }},
        {"PE header beyond the image", [](FakeGameMemory& m) { m.StoreU32(kPeHeaderOffsetAddress, 0x10000); }},
    };
    for (const Case& c : cases) {
        FakeGameMemory memory;
        LayOutImage(memory, 0x9A7AE9E1, 0x4FFBB308);
        c.spoil(memory);
        EXPECT_EQ(DetectGameVersion(memory), kNoVersion) << c.name;
    }
}

TEST(GameVersionTest, ReadOnlyImageIsReadThroughTheGuard) {
    FakeGameMemory memory;
    LayOutImage(memory, 0x7938337A, 0x4D141507);
    // With no access at all, a plain read fails here, so finding version 8 shows that detection
    // reads through the guard.
    memory.SetAccess(kGameImageBase, 0x1000, PageAccess::NoAccess);
    EXPECT_EQ(DetectGameVersion(memory), 8u);
}
