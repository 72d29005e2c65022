/*
 * Runs the token decoder with a callback that sends progress, then sends once more, but only after
 * a complete decode.
 */
#include "LwDecoder.h"

#include "LwTokenDecoder.h"

namespace zorvlw {

bool DecodeLwTokens(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                    uint32_t size, const ProgressNotifier& progress) {
    if (!DecodeTokens(stream, streamSize, literalTable, output, size, [&progress] { progress.Send(); })) return false;
    progress.Send();
    return true;
}

}  // namespace zorvlw
