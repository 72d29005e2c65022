#pragma once

#include <cstdint>

namespace tavrin {

// Expands an LW bit stream of streamSize bytes into uncompressedSize bytes at
// output, literals looked up in the 256-byte literal table. A stream as long as
// the output is stored uncompressed and copied as it is (the table may then be
// null). False for missing or overlapping buffers, an empty output and any
// malformed stream (early end, distance 0, a match before the start or past the end).
bool DecodeLwStream(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                    uint32_t uncompressedSize);

}  // namespace tavrin
