/*
 * Writes the page by which a game version is recognised and tells where that version's root
 * pointer goes. IdentityOf turns the version into an image dword and a time stamp, and
 * LayOutImageHeader stores both among the DOS and PE header fields of a newly mapped page. A
 * version without a row of its own still gets a usable answer from both lookups.
 */
#include "GameImage.h"

#include <array>

#include "gamelink/GameVersion.h"
#include "gamelink/TransferLayout.h"

namespace tavrin::gamesim {

namespace {

constexpr uint32_t kPeHeaderOffset = 0x100;
static_assert(kGameImageBase + kPeHeaderOffset > kFingerprintAddress + 4, "the PE header follows the fingerprint");

// The PE signature, then the COFF file header: machine i386, no sections, the time stamp,
// no symbols, no optional header, an executable 32-bit image.
constexpr uint32_t kPeSignature = 0x00004550;
constexpr uint16_t kMachineI386 = 0x014C;
constexpr uint16_t kExecutable32Bit = 0x0102;
// Both offsets count from the signature: its 4 bytes put the machine at 4, and 18 bytes of the
// file header put the characteristics at 22.
constexpr uint32_t kMachineOffset = 4;
constexpr uint32_t kCharacteristicsOffset = 22;

constexpr uint32_t kUnknownStamp = 0x50000000;

constexpr bool StampUnknown(uint32_t imageDword, uint32_t stamp) {
    for (const GameFingerprint& row : kGameFingerprints) {
        if (row.imageDword == imageDword && row.timeDateStamp == stamp) return false;
    }
    return true;
}
// IdentityOf falls back on this same row and stamp, so the two must change together. A fingerprint
// row with this pair stops the build.
static_assert(StampUnknown(kGameFingerprints[1].imageDword, kUnknownStamp));

}  // namespace

ImageIdentity IdentityOf(uint32_t version) {
    for (const GameFingerprint& row : kGameFingerprints) {
        if (row.version == version) return {row.imageDword, row.timeDateStamp};
    }
    return {kGameFingerprints[1].imageDword, kUnknownStamp};
}

uint32_t RootPointerAddressOf(uint32_t version) {
    const uint32_t address = RootPointerAddress(version);
    // Address 0 means the version has no entry; the element before the end is the table's last
    // row.
    return address != 0 ? address : std::end(kRootPointers)[-1].address;
}

bool LayOutImageHeader(GameAddressSpace& memory, uint32_t version) {
    if (!memory.Map(kGameImageBase, GameAddressSpace::kPageSize)) return false;
    const ImageIdentity identity = IdentityOf(version);
    const std::array<uint8_t, 2> mz = {'M', 'Z'};
    memory.Store(kGameImageBase, mz);
    memory.StoreU32(kPeHeaderOffsetAddress, kPeHeaderOffset);
    memory.StoreU32(kFingerprintAddress, identity.imageDword);
    const uint32_t pe = kGameImageBase + kPeHeaderOffset;
    memory.StoreU32(pe, kPeSignature);
    memory.StoreU16(pe + kMachineOffset, kMachineI386);
    memory.StoreU32(pe + kTimeDateStampOffset, identity.timeDateStamp);
    memory.StoreU16(pe + kCharacteristicsOffset, kExecutable32Bit);
    // This comes last because the stores above need a writable page.
    return memory.ProtectReadOnly(kGameImageBase, GameAddressSpace::kPageSize);
}

}  // namespace tavrin::gamesim
