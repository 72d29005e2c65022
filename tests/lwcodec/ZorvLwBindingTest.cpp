/*
 * Checks the program's binding to the codec library: a round trip, the passing on of result codes,
 * and a binding made from an empty module. The round trip encodes through the binding but decodes
 * with the program's own stream decoder, so the two must agree on the format.
 */
#include <gtest/gtest.h>

#include "LwTestSupport.h"
#include "datafiles/LwStreamDecoder.h"
#include "datafiles/ZorvLwBinding.h"

namespace {

using lwtest::Bytes;

TEST(ZorvLwBinding, LoadsTheLibraryBesideTheProgram) {
    const tavrin::ZorvLwBinding& binding = tavrin::ZorvLwBinding::Instance();
    ASSERT_TRUE(binding.IsBound());

    // Records with repeated fields compress well, so the encoder has a container to return.
    const Bytes data = lwtest::TableDump(30000, 50);
    void* container = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(binding.Encode(data.data(), static_cast<uint32_t>(data.size()), container, size), tavrin::LwResult::Ok);
    const auto* bytes = static_cast<const uint8_t*>(container);
    ASSERT_EQ(lwtest::LoadU32(bytes), lwtest::kMagic);
    Bytes decoded(data.size());
    // The decoder takes the bare stream, which starts after the header, and the literal table at
    // byte 12.
    EXPECT_TRUE(tavrin::DecodeLwStream(bytes + lwtest::kHeaderSize, size - lwtest::kHeaderSize, bytes + 12,
                                       decoded.data(), static_cast<uint32_t>(decoded.size())));
    EXPECT_TRUE(decoded == data);
    EXPECT_EQ(binding.Free(container), tavrin::LwResult::Ok);
    EXPECT_EQ(binding.Free(nullptr), tavrin::LwResult::Ok);
}

TEST(ZorvLwBinding, PassesTheLibraryResultsOn) {
    const tavrin::ZorvLwBinding& binding = tavrin::ZorvLwBinding::Instance();
    const Bytes noise = lwtest::RandomBytes(1000, 51);
    // A pointer that is not null, never followed, so that the check for null shows that Encode
    // cleared it.
    void* container = reinterpret_cast<void*>(1);
    uint32_t size = 1;
    EXPECT_EQ(binding.Encode(noise.data(), 1000, container, size), tavrin::LwResult::NotShorter);
    EXPECT_EQ(container, nullptr);
    // The data pointer is valid here; the size of 0 alone is the bad argument.
    EXPECT_EQ(binding.Encode(noise.data(), 0, container, size), tavrin::LwResult::BadArgument);
}

TEST(ZorvLwBinding, WithoutTheLibraryEveryEncodeFails) {
    const tavrin::ZorvLwBinding unbound{tavrin::ZorvLwModule{}};
    EXPECT_FALSE(unbound.IsBound());
    const Bytes data(1000, 1);
    void* container = reinterpret_cast<void*>(1);
    uint32_t size = 1;
    EXPECT_EQ(unbound.Encode(data.data(), 1000, container, size), tavrin::LwResult::NotLoaded);
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(size, 0u);
}

}  // namespace
