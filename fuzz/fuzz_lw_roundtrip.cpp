// Arbitrary bytes compressed with LW_MemoryEncode come back unchanged from both decoders, or the
// encoder answers that the stream would not be shorter; either way exactly as the reference
// encoder does.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "LwContainer.h"
#include "LwReferenceEncoder.h"
#include "datafiles/LwStreamDecoder.h"
#include "lwcodec/zorvlw.h"

namespace {

// The table has 256 entries and a byte has 256 values, so a table without a repeat holds each
// value exactly once. With 0x41 at places 3 and 9, the loop returns false at i = 9.
bool IsPermutation(const uint8_t* table) {
    std::array<bool, 256> seen{};
    for (size_t i = 0; i < fuzzlw::kTableSize; ++i) {
        if (seen[table[i]]) return false;
        seen[table[i]] = true;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzzlw;
    // Bounds the time of a run and keeps the casts of size to uint32_t lossless.
    if (size > kMaxOutput) return 0;
    void* raw = nullptr;
    uint32_t containerSize = 0;
    const int32_t encoded = LW_MemoryEncode(data, static_cast<uint32_t>(size), &raw, &containerSize, nullptr, 1024);
    // Empty input must be refused with raw still null, so there is nothing to free on this path.
    if (size == 0) {
        FUZZ_CHECK(encoded == LW_BAD_ARGUMENT && raw == nullptr);
        return 0;
    }
    FUZZ_CHECK(encoded == LW_OK || encoded == LW_NOT_SHORTER);
    // The reference encoder reports "not shorter" as an empty vector, which is compared with the
    // library's answer below.
    const std::vector<uint8_t> reference = lwreference::EncodeContainer(data, static_cast<uint32_t>(size));
    if (encoded == LW_NOT_SHORTER) {
        FUZZ_CHECK(raw == nullptr);
        FUZZ_CHECK(reference.empty());
        return 0;
    }
    FUZZ_CHECK(raw != nullptr);
    const auto* container = static_cast<const uint8_t*>(raw);
    // The sizes are compared first, so that memcmp cannot run past the end of reference.
    FUZZ_CHECK(reference.size() == containerSize);
    FUZZ_CHECK(std::memcmp(reference.data(), container, containerSize) == 0);
    const uint32_t streamSize = LoadU32(container + 8);
    FUZZ_CHECK(LoadU32(container) == kMagic);
    FUZZ_CHECK(LoadU32(container + 4) == size);
    // Strictly less, because DecodeLwStream takes a stream as long as the output for a stored
    // payload. The header does not count: 1000 input bytes may give a stream of 999 and a
    // container of 268 + 999 = 1267.
    FUZZ_CHECK(streamSize < size);
    FUZZ_CHECK(containerSize == kHeaderSize + streamSize);
    FUZZ_CHECK(IsPermutation(container + kTableOffset));

    void* decoded = nullptr;
    uint32_t decodedSize = 0;
    FUZZ_CHECK(LW_MemoryDecode(container, containerSize, &decoded, &decodedSize, nullptr, 1024) == LW_OK);
    FUZZ_CHECK(decodedSize == size);
    FUZZ_CHECK(std::memcmp(decoded, data, size) == 0);
    FUZZ_CHECK(LW_Free(decoded) == LW_OK);

    // The editor's decoder reads the stream and the table directly out of raw, so raw is freed
    // only after this second decode.
    std::unique_ptr<uint8_t[]> output(new uint8_t[size]);
    FUZZ_CHECK(tavrin::DecodeLwStream(container + kHeaderSize, streamSize, container + kTableOffset, output.get(),
                                      static_cast<uint32_t>(size)));
    FUZZ_CHECK(std::memcmp(output.get(), data, size) == 0);
    FUZZ_CHECK(LW_Free(raw) == LW_OK);
    return 0;
}
