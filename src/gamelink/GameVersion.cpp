/*
 * Identifies the game by comparing dwords of its image with the fingerprint table, reading the
 * time stamp only for rows whose image dword already matches.
 */
#include "gamelink/GameVersion.h"

#include "database/Versions.h"

namespace tavrin {

namespace {

bool StampMatches(CPEReader& reader, uint32_t expected) {
    uint32_t peHeader = 0;
    uint32_t stamp = 0;
    return GuardedReadU32(reader, kPeHeaderOffsetAddress, peHeader) &&
           GuardedReadU32(reader, kGameImageBase + peHeader + kTimeDateStampOffset, stamp) && stamp == expected;
}

}  // namespace

uint32_t DetectGameVersion(CPEReader& reader) {
    uint32_t imageDword = 0;
    if (!GuardedReadU32(reader, kFingerprintAddress, imageDword)) return kNoVersion;
    for (const GameFingerprint& row : kGameFingerprints) {
        // A wrong stamp does not end the search: with 0x9A7AE9E1 the row of version 6 may fail and
        // that of version 7 still match.
        if (row.imageDword == imageDword && StampMatches(reader, row.timeDateStamp)) return row.version;
    }
    return kNoVersion;
}

bool ShowsGameImage(CPEReader& reader) {
    uint32_t imageDword = 0;
    if (!GuardedReadU32(reader, kFingerprintAddress, imageDword)) return false;
    for (const GameFingerprint& row : kGameFingerprints) {
        if (row.imageDword == imageDword) return true;
    }
    return false;
}

}  // namespace tavrin
