#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gamelink/TableAddresses.h"
#include "gamelink/TransferLayout.h"

namespace tavrin {

// A container of a game record, the image slot standing for it, and its game header once read.
struct ContainerSite {
    ContainerField field;
    uint32_t address = 0;
    uint8_t* slot = nullptr;
    std::array<uint8_t, game_layout::kBitVectorBytes> header{};
    bool headerRead = false;
};

// The header bytes to read for a container kind.
uint32_t ContainerHeaderBytes(GameContainer kind);

// Reads the elements of the lists, vectors and bit vectors whose headers were read and puts them
// into the image's containers. A container with any element that cannot be read, or with an
// implausible size, is left as it was.
void ReadContainerBodies(const TransferContext& context, std::span<ContainerSite> sites, TransferBatching batching);

// The storage bytes of a bit vector, to be written at `address`.
struct BitStorage {
    uint32_t address = 0;
    std::vector<uint8_t> bytes;
};

// The image's bits packed for the game, when the game's bit count (from the read header) equals
// the image's; never more bytes than both the game's storage and the bit count take.
std::optional<BitStorage> PackBitVector(const GameDatabase& database, const ContainerSite& site);

}  // namespace tavrin
