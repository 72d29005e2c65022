#include "datafiles/LwStreamDecoder.h"

#include <cstring>

#include "lwcodec/LwTokenDecoder.h"

namespace tavrin {

namespace {

bool Overlap(const uint8_t* a, uint32_t aSize, const uint8_t* b, uint32_t bSize) {
    const auto first = reinterpret_cast<uintptr_t>(a);
    const auto second = reinterpret_cast<uintptr_t>(b);
    return first < second + bSize && second < first + aSize;
}

}  // namespace

bool DecodeLwStream(const uint8_t* stream, uint32_t streamSize, const uint8_t* literalTable, uint8_t* output,
                    uint32_t uncompressedSize) {
    if (stream == nullptr || output == nullptr || uncompressedSize == 0) return false;
    if (stream == output || Overlap(stream, streamSize, output, uncompressedSize)) return false;
    if (streamSize == uncompressedSize) {
        std::memcpy(output, stream, uncompressedSize);
        return true;
    }
    if (literalTable == nullptr) return false;
    return zorvlw::DecodeTokens(stream, streamSize, literalTable, output, uncompressedSize, [] {});
}

}  // namespace tavrin
