#pragma once

#include <cstdint>

#include "LiteralRanking.h"
#include "LwPlatform.h"

namespace zorvlw {

struct EncodedStream {
    int32_t result;          // LW_OK or LW_NOT_SHORTER
    uint32_t streamSize;     // bytes written to the stream buffer on LW_OK
    LiteralRanking ranking;  // the literal table the stream codes with
};

// Ranks the literals of data (size > 0) and codes it as an LW bit stream into a
// buffer of capacity bytes; a stream that would fill it answers LW_NOT_SHORTER.
// Inputs of 256 KiB and more are searched on up to four threads (no more than the processors
// the process may run on): the others take chunks from the end while this one parses from the
// beginning, so a slower thread does less; the stream is the same. Not reentrant: the coder
// state is static.
EncodedStream EncodeLwStream(const uint8_t* data, uint32_t size, uint8_t* stream, uint32_t capacity,
                             const ProgressNotifier& progress);

}  // namespace zorvlw
