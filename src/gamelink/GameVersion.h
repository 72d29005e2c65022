#pragma once

#include <cstdint>

#include "gamelink/PEReader.h"

namespace tavrin {

// The game's executable is always mapped at its preferred image base.
inline constexpr uint32_t kGameImageBase = 0x400000;
// The first dword after the DOS header and stub.
inline constexpr uint32_t kFingerprintAddress = kGameImageBase + 0x80;
// e_lfanew, the offset of the PE header in the image.
inline constexpr uint32_t kPeHeaderOffsetAddress = kGameImageBase + 0x3C;
// TimeDateStamp within the PE header ("PE\0\0", machine, section count, stamp).
inline constexpr uint32_t kTimeDateStampOffset = 8;

struct GameFingerprint {
    uint32_t imageDword;     // at kFingerprintAddress
    uint32_t timeDateStamp;  // of the PE file header
    uint32_t version;        // VersionIndex
};

// Searched in this order; two versions share an image dword and differ in the stamp only.
inline constexpr GameFingerprint kGameFingerprints[] = {
    {0x91464771, 0x4CE3C324, 5},
    {0x9A7AE9E1, 0x4D2ED0EF, 6},
    {0x9A7AE9E1, 0x4FFBB308, 7},
    {0x7938337A, 0x4D141507, 8},
    {0x8448F24F, 0x4D38D911, 9},
};

// The version index of the game the reader is open on, or kNoVersion (10) when it is closed,
// a read fails or no fingerprint matches.
uint32_t DetectGameVersion(CPEReader& reader);

// Whether the image the reader is open on shows the game's image dword, whatever its time stamp:
// the game, though perhaps of a version the table does not know.
bool ShowsGameImage(CPEReader& reader);

}  // namespace tavrin
