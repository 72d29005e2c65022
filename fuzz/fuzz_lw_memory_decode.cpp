// LW_MemoryDecode on arbitrary containers; a token stream it accepts must decode to the same
// bytes with the editor's own decoder, and one it refuses must be refused there too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzCheck.h"
#include "LwContainer.h"
#include "datafiles/LwStreamDecoder.h"
#include "lwcodec/zorvlw.h"

namespace {

void CountNotification(void* ctx, unsigned message) {
    FUZZ_CHECK(message == 1024);
    ++*static_cast<unsigned*>(ctx);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzzlw;
    if (size == 0 || size > UINT32_MAX) return 0;
    if (size >= 8 && LoadU32(data + 4) > kMaxOutput) return 0;

    unsigned notifications = 0;
    LW_NotifyTarget notify{CountNotification, &notifications};
    void* decoded = nullptr;
    uint32_t decodedSize = 0;
    const int32_t result =
        LW_MemoryDecode(data, static_cast<uint32_t>(size), &decoded, &decodedSize, &notify, 1024);
    FUZZ_CHECK(result == LW_OK || result == LW_BAD_MAGIC || result == LW_BAD_ARGUMENT);
    FUZZ_CHECK((result == LW_OK) == (decoded != nullptr));
    if (size < kHeaderSize || LoadU32(data) != kMagic || LoadU32(data + 8) != size - kHeaderSize) {
        FUZZ_CHECK(result != LW_OK);
        return 0;
    }

    const uint32_t expected = LoadU32(data + 4);
    const uint32_t streamSize = LoadU32(data + 8);
    if (result == LW_OK) {
        FUZZ_CHECK(decodedSize == expected);
        FUZZ_CHECK(notifications >= 1);
    }
    // A stream as long as the output is a stored payload to the editor's decoder.
    if (streamSize != expected && expected != 0) {
        std::unique_ptr<uint8_t[]> output(new uint8_t[expected]);
        const bool accepted =
            tavrin::DecodeLwStream(data + kHeaderSize, streamSize, data + kTableOffset, output.get(), expected);
        FUZZ_CHECK(accepted == (result == LW_OK));
        if (accepted) FUZZ_CHECK(std::memcmp(output.get(), decoded, expected) == 0);
    }
    FUZZ_CHECK(LW_Free(decoded) == LW_OK);
    return 0;
}
