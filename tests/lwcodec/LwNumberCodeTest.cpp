/*
 * Checks the variable-length number code that the token stream is made of, from single codes up to
 * whole streams. The library's encoder, its width function and its bit writer are compared with
 * written-out examples, a reference width and exact bytes. The test's own StreamBuilder is held to
 * the same examples, because other codec tests rely on it. At the end the editor's decoder reads
 * streams built from literals of many widths.
 */
#include <gtest/gtest.h>

#include "LwTestSupport.h"
#include "datafiles/LwStreamDecoder.h"
#include "lwcodec/BitWriter.h"
#include "lwcodec/LwNumberCode.h"

namespace {

using lwtest::Bytes;

struct CodeExample {
    uint32_t value;
    const char* bits;
};

// A code is n ones, a zero and n + 1 value bits, counted from 2^(n+1) - 2. For 13, n is 2 and the
// base 6, so the value bits hold 7: 110 111. For 255, n is 7 and the base 254, which leaves 1 in
// eight bits.
constexpr CodeExample kExamples[] = {
    {0, "00"},       {1, "01"},         {2, "1000"},       {5, "1011"},
    {6, "110000"},   {13, "110111"},    {14, "11100000"},  {255, "1111111000000001"},
    {256, "1111111000000010"},          {8447, "11111111111100000100000001"},
};

std::string CodeText(uint32_t value) {
    const zorvlw::NumberCode code = zorvlw::EncodeNumber(value);
    std::string text;
    // The code sits in the low bits of code.bits, so reading from bit length - 1 down gives the
    // order in which it is written.
    for (unsigned i = code.length; i-- > 0;) text += ((code.bits >> i) & 1) != 0 ? '1' : '0';
    return text;
}

TEST(LwNumberCode, CodesTheDocumentedExamples) {
    for (const CodeExample& example : kExamples) {
        EXPECT_EQ(CodeText(example.value), example.bits) << example.value;
        EXPECT_EQ(lwtest::StreamBuilder().Number(example.value).BitText(), example.bits) << example.value;
    }
}

TEST(LwNumberCode, WidthAgreesWithTheSteppingDefinition) {
    for (uint32_t value = 0; value < 70000; ++value) {
        ASSERT_EQ(zorvlw::NumberWidth(value), lwtest::ReferenceWidth(value)) << value;
    }
    // These values lie on both sides of width changes: 0x3FFFFFFD is the last with 58 bits and
    // 0x7FFFFFFD the last with 60. 0xFFFFFFFD is the largest number a prefix of 30 ones can
    // express.
    for (const uint32_t value : {0x3FFFFFFDu, 0x3FFFFFFEu, 0x7FFFFFFDu, 0x7FFFFFFEu, 0x80000000u, 0xFFFFFFFDu}) {
        EXPECT_EQ(zorvlw::NumberWidth(value), lwtest::ReferenceWidth(value)) << value;
    }
}

TEST(LwNumberCode, WriterPacksMostSignificantFirstAndPadsWithZeros) {
    // Filled with 0xAA so that the zero padding must really be written.
    Bytes buffer(8, 0xAA);
    zorvlw::BitWriter writer(buffer.data(), static_cast<uint32_t>(buffer.size()));
    writer.PutNumber(5);    // 1011
    writer.PutNumber(14);   // 11100000
    writer.Finish();
    ASSERT_EQ(writer.Size(), 2u);
    EXPECT_EQ(buffer[0], 0xBE);  // 1011 1110
    EXPECT_EQ(buffer[1], 0x00);  // 0000 + padding
    EXPECT_FALSE(writer.Full());
}

TEST(LwNumberCode, WriterDropsBitsOnceTheBufferIsFull) {
    Bytes buffer(3, 0);
    buffer.push_back(0x5A);  // guard byte past the capacity
    zorvlw::BitWriter writer(buffer.data(), 3);
    // Each 255 takes 16 bits, so the second code is cut in half by the 3-byte capacity. Size stops
    // at 3 and does not tell of the 37 bytes lost, so Full has to be asked as well.
    for (int i = 0; i < 20; ++i) writer.PutNumber(255);
    writer.Finish();
    EXPECT_EQ(writer.Size(), 3u);
    EXPECT_TRUE(writer.Full());
    EXPECT_EQ(buffer[3], 0x5A);
}

TEST(LwNumberCode, DecoderReadsEveryWidthAcrossByteBoundaries) {
    // Literal ranks of every width, shifted through all bit offsets by a leading run of 2-bit codes.
    for (unsigned offset = 0; offset < 8; ++offset) {
        lwtest::StreamBuilder stream;
        Bytes expected;
        for (unsigned i = 0; i < offset; ++i) {
            stream.Literal(1);
            expected.push_back(1);
        }
        // These are the first and last ranks of each code width, from 2 bits for 0 and 1 to 16
        // bits for 254 and 255.
        for (uint32_t rank : {0u, 1u, 2u, 5u, 6u, 13u, 14u, 29u, 30u, 61u, 62u, 125u, 126u, 253u, 254u, 255u}) {
            stream.Literal(rank);
            expected.push_back(static_cast<uint8_t>(rank));
        }
        // The 16 ranks take 144 bits. With offset 3 the stream has 150 bits, or 19 bytes, for 19
        // literals; one more literal fits the padding and makes it 19 bytes for 20.
        if (stream.bytes().size() == expected.size()) {  // would be taken as a stored payload
            stream.Literal(1);
            expected.push_back(1);
        }
        Bytes output(expected.size());
        ASSERT_TRUE(tavrin::DecodeLwStream(stream.bytes().data(), static_cast<uint32_t>(stream.bytes().size()),
                                           lwtest::IdentityTable(), output.data(),
                                           static_cast<uint32_t>(output.size())))
            << offset;
        EXPECT_EQ(output, expected) << offset;
    }
}

}  // namespace
