/*
 * Checks the codec functions that read or write files: from file to file, from memory to file and
 * from file to memory. A fixture gives each test its own folder, path helpers and compressible
 * sample data. Good results are compared with the original data or with the bytes the in-memory
 * encoder gives. The later tests turn to failures: which status a bad source, destination, content
 * or argument gives, and that a refused call neither creates its destination nor damages one that
 * exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LwTestSupport.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using lwtest::Bytes;

class LwFileExports : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    // The parent folder does not exist, so the path can be neither opened for reading nor created
    // for writing.
    std::string Missing() const { return (folder_ / "no such folder" / "file").string(); }

    static void Write(const std::string& path, const Bytes& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a codec function opens the file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes Read(const std::string& path) {
        // Text mode would translate line ends on Windows and change the bytes.
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    tavrin::test::TempFolder folder_;
    const Bytes data_ = lwtest::TableDump(60000, 40);
};

TEST_F(LwFileExports, FileEncodeAndDecodeRoundTrip) {
    Write(Path("plain"), data_);
    ASSERT_EQ(LW_FileEncode(Path("plain").c_str(), Path("packed").c_str(), nullptr, 0), LW_OK);
    Bytes expected;
    ASSERT_EQ(lwtest::Encode(data_, expected), LW_OK);
    EXPECT_TRUE(Read(Path("packed")) == expected);
    ASSERT_EQ(LW_FileDecode(Path("packed").c_str(), Path("unpacked").c_str(), nullptr, 0), LW_OK);
    EXPECT_TRUE(Read(Path("unpacked")) == data_);
}

TEST_F(LwFileExports, EncodeToFileAndDecodeFromFile) {
    ASSERT_EQ(LW_Encode(data_.data(), static_cast<uint32_t>(data_.size()), Path("packed").c_str(), nullptr, 0), LW_OK);
    void* out = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(LW_Decode(Path("packed").c_str(), &out, &size, nullptr, 0), LW_OK);
    // Has to stop the test on a mismatch, as the comparison below reads data_.size() bytes from
    // the returned buffer.
    ASSERT_EQ(size, data_.size());
    EXPECT_TRUE(std::equal(data_.begin(), data_.end(), static_cast<const uint8_t*>(out)));
    EXPECT_EQ(LW_Free(out), LW_OK);
}

TEST_F(LwFileExports, ReplacesAnExistingDestination) {
    // The old file is far longer than the new container, so a destination that was overwritten
    // without being cut would keep a tail and differ.
    Write(Path("packed"), Bytes(500000, 1));
    ASSERT_EQ(LW_Encode(data_.data(), static_cast<uint32_t>(data_.size()), Path("packed").c_str(), nullptr, 0), LW_OK);
    Bytes expected;
    ASSERT_EQ(lwtest::Encode(data_, expected), LW_OK);
    EXPECT_TRUE(Read(Path("packed")) == expected);
}

TEST_F(LwFileExports, EncodesAndDecodesAFileInPlace) {
    Write(Path("data"), data_);
    // Source and destination are one file, so the input must be taken in before the output
    // replaces it.
    ASSERT_EQ(LW_FileEncode(Path("data").c_str(), Path("data").c_str(), nullptr, 0), LW_OK);
    ASSERT_EQ(LW_FileDecode(Path("data").c_str(), Path("data").c_str(), nullptr, 0), LW_OK);
    EXPECT_TRUE(Read(Path("data")) == data_);
}

TEST_F(LwFileExports, ReportsFileErrors) {
    Write(Path("plain"), data_);
    // Provides a good source for each direction, so that the output errors below can come from the
    // destination alone.
    ASSERT_EQ(LW_FileEncode(Path("plain").c_str(), Path("packed").c_str(), nullptr, 0), LW_OK);
    const std::string missing = Missing();
    void* out = nullptr;
    uint32_t size = 0;

    EXPECT_EQ(LW_FileEncode(missing.c_str(), Path("a").c_str(), nullptr, 0), LW_INPUT_FILE);
    EXPECT_EQ(LW_FileDecode(missing.c_str(), Path("a").c_str(), nullptr, 0), LW_INPUT_FILE);
    EXPECT_EQ(LW_Decode(missing.c_str(), &out, &size, nullptr, 0), LW_INPUT_FILE);
    EXPECT_EQ(LW_FileEncode(folder_.Path().string().c_str(), Path("a").c_str(), nullptr, 0), LW_INPUT_FILE);  // a folder
    EXPECT_FALSE(fs::exists(Path("a")));

    EXPECT_EQ(LW_FileEncode(Path("plain").c_str(), missing.c_str(), nullptr, 0), LW_OUTPUT_FILE);
    EXPECT_EQ(LW_FileDecode(Path("packed").c_str(), missing.c_str(), nullptr, 0), LW_OUTPUT_FILE);
    EXPECT_EQ(LW_Encode(data_.data(), static_cast<uint32_t>(data_.size()), missing.c_str(), nullptr, 0),
              LW_OUTPUT_FILE);
    EXPECT_EQ(LW_FileEncode(Path("plain").c_str(), folder_.Path().string().c_str(), nullptr, 0), LW_OUTPUT_FILE);
    EXPECT_TRUE(fs::is_directory(folder_.Path()));
}

TEST_F(LwFileExports, FailedWorkLeavesNoOutputAndKeepsAnExistingFile) {
    const Bytes noise = lwtest::RandomBytes(5000, 41);
    Write(Path("noise"), noise);
    Write(Path("not a container"), data_);
    Write(Path("empty"), Bytes{});
    Bytes container;
    ASSERT_EQ(lwtest::Encode(data_, container), LW_OK);
    // The header still states the full stream size, so a file one byte short no longer matches it.
    container.pop_back();
    Write(Path("cut"), container);

    EXPECT_EQ(LW_FileEncode(Path("noise").c_str(), Path("out1").c_str(), nullptr, 0), LW_NOT_SHORTER);
    EXPECT_EQ(LW_Encode(noise.data(), static_cast<uint32_t>(noise.size()), Path("out2").c_str(), nullptr, 0),
              LW_NOT_SHORTER);
    EXPECT_EQ(LW_FileDecode(Path("not a container").c_str(), Path("out3").c_str(), nullptr, 0), LW_BAD_MAGIC);
    EXPECT_EQ(LW_FileDecode(Path("cut").c_str(), Path("out4").c_str(), nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_FileEncode(Path("empty").c_str(), Path("out5").c_str(), nullptr, 0), LW_BAD_ARGUMENT);
    for (const char* name : {"out1", "out2", "out3", "out4", "out5"}) EXPECT_FALSE(fs::exists(Path(name))) << name;

    Write(Path("kept"), data_);
    // The encoder gives up because noise does not shrink; the file already at the destination must
    // then keep its old content.
    EXPECT_EQ(LW_FileEncode(Path("noise").c_str(), Path("kept").c_str(), nullptr, 0), LW_NOT_SHORTER);
    EXPECT_TRUE(Read(Path("kept")) == data_);
}

TEST_F(LwFileExports, RefusesMissingArguments) {
    void* out = nullptr;
    uint32_t size = 0;
    // No file exists at this path. The calls that name it as their source must still give
    // LW_BAD_ARGUMENT and not LW_INPUT_FILE, so arguments are checked before files.
    const std::string path = Path("x");
    EXPECT_EQ(LW_Encode(nullptr, 10, path.c_str(), nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_Encode(data_.data(), 0, path.c_str(), nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_Encode(data_.data(), 10, nullptr, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_Decode(nullptr, &out, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_Decode(path.c_str(), nullptr, &size, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_Decode(path.c_str(), &out, nullptr, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_FileEncode(nullptr, path.c_str(), nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_FileEncode(path.c_str(), nullptr, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_FileDecode(nullptr, path.c_str(), nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_EQ(LW_FileDecode(path.c_str(), nullptr, nullptr, 0), LW_BAD_ARGUMENT);
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
