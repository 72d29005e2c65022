#pragma once

#include <cstdint>

#include "LwPlatform.h"

namespace zorvlw {

// Decodes the bit stream of an LW container into exactly size bytes (size > 0).
// False when the stream is malformed: it ends early, a match has distance 0 or
// reaches before the output or past its end, or a number does not fit.
bool DecodeLwTokens(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                    uint32_t size, const ProgressNotifier& progress);

}  // namespace zorvlw
