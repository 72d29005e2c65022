// DecodeLwStream on arbitrary streams and output sizes. Input: the output size (4 bytes, taken
// modulo 1 MiB + 1), the literal table (256 bytes; none when the input is shorter), then the stream.
// The library's decoder must agree with it on every token stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "FuzzCheck.h"
#include "LwContainer.h"
#include "datafiles/LwStreamDecoder.h"
#include "lwcodec/zorvlw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzzlw;
    if (size < 4 || size > UINT32_MAX / 2) return 0;
    const uint32_t outputSize = LoadU32(data) % (kMaxOutput + 1);
    std::span<const uint8_t> rest(data + 4, size - 4);
    const uint8_t* table = nullptr;
    if (rest.size() >= kTableSize) {
        table = rest.data();
        rest = rest.subspan(kTableSize);
    }
    // The stream in a block of its own, so a read past its end is seen.
    std::unique_ptr<uint8_t[]> stream(new uint8_t[std::max<size_t>(rest.size(), 1)]);
    std::memcpy(stream.get(), rest.data(), rest.size());
    const auto streamSize = static_cast<uint32_t>(rest.size());
    std::unique_ptr<uint8_t[]> output(new uint8_t[std::max<uint32_t>(outputSize, 1)]);

    const bool accepted = tavrin::DecodeLwStream(stream.get(), streamSize, table, output.get(), outputSize);
    if (outputSize == 0) {
        FUZZ_CHECK(!accepted);
        return 0;
    }
    if (streamSize == outputSize) {
        FUZZ_CHECK(accepted);
        FUZZ_CHECK(std::memcmp(output.get(), stream.get(), outputSize) == 0);
        return 0;
    }
    if (table == nullptr) {
        FUZZ_CHECK(!accepted);
        return 0;
    }

    const std::vector<uint8_t> container = MakeContainer(outputSize, {table, kTableSize}, rest);
    void* decoded = nullptr;
    uint32_t decodedSize = 0;
    const int32_t result = LW_MemoryDecode(container.data(), static_cast<uint32_t>(container.size()), &decoded,
                                           &decodedSize, nullptr, 1024);
    FUZZ_CHECK(accepted == (result == LW_OK));
    if (accepted) {
        FUZZ_CHECK(decodedSize == outputSize);
        FUZZ_CHECK(std::memcmp(output.get(), decoded, outputSize) == 0);
    }
    FUZZ_CHECK(LW_Free(decoded) == LW_OK);
    return 0;
}
