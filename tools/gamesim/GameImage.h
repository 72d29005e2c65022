#pragma once

#include <cstdint>

#include "GameAddressSpace.h"

namespace tavrin::gamesim {

// What the executable image at 0x400000 shows the editor: the dword at 0x400080 and the PE
// header's TimeDateStamp.
struct ImageIdentity {
    uint32_t imageDword;
    uint32_t timeDateStamp;
};

// The fingerprint of a detectable version (5 to 9); for any other version one that no version
// has: a known image dword with a time stamp of its own, so only the stamp tells it apart.
ImageIdentity IdentityOf(uint32_t version);

// The address of the root pointer: the version's own; an unknown version keeps it where the
// last version does.
uint32_t RootPointerAddressOf(uint32_t version);

// Maps the image's first page and writes a DOS header with e_lfanew, the image dword and a PE
// file header with the time stamp; the page is then made read-only. False when the address is
// taken or cannot be mapped.
bool LayOutImageHeader(GameAddressSpace& memory, uint32_t version);

}  // namespace tavrin::gamesim
