/*
 * Offers the LW codec as C functions over memory blocks and files. One core encodes and one
 * decodes, both in memory; the file variants read the whole source before the core runs and write
 * the whole destination after it. Blocks travel in HeapBuffer owners, so an early error return
 * frees them, and only a successful memory result is handed to the caller, who gives it back
 * through LW_Free. A container is a header with the magic, both sizes and the literal table,
 * followed by the bit stream.
 */
#include <cstdint>
#include <cstring>

#include "LwDecoder.h"
#include "LwEncoder.h"
#include "LwFormat.h"
#include "LwPlatform.h"
#include "zorvlw.h"

using namespace zorvlw;

namespace {

// A heap block released when it goes out of scope, unless handed out.
class HeapBuffer {
public:
    HeapBuffer() = default;
    explicit HeapBuffer(std::size_t size) : data_(static_cast<uint8_t*>(HeapAllocate(size))) {}
    ~HeapBuffer() {
        if (data_ != nullptr) HeapRelease(data_);
    }
    // A copy would make two owners release the same block.
    HeapBuffer(const HeapBuffer&) = delete;
    HeapBuffer& operator=(const HeapBuffer&) = delete;

    // Overwrites the pointer without releasing the old block, so the buffer must be empty.
    // Adopting null leaves it empty, which callers test through Get().
    void Adopt(void* data) { data_ = static_cast<uint8_t*>(data); }
    uint8_t* Get() const { return data_; }
    uint8_t* Release() {
        uint8_t* data = data_;
        data_ = nullptr;
        return data;
    }

private:
    uint8_t* data_ = nullptr;
};

// Reads a whole file into the buffer: LW_OK, LW_INPUT_FILE or LW_NO_MEMORY.
int32_t ReadWholeFile(const char* name, HeapBuffer& buffer, uint32_t& size) {
    InputFile file(name);
    if (!file.IsOpen() || !file.Size(size)) return LW_INPUT_FILE;
    // An empty file still gets a block of one byte, so null here means lack of memory alone; the
    // result is LW_OK with size 0, and callers must deal with that size.
    buffer.Adopt(HeapAllocate(size > 0 ? size : 1));
    if (buffer.Get() == nullptr) return LW_NO_MEMORY;
    return file.ReadAll(buffer.Get(), size) ? LW_OK : LW_INPUT_FILE;
}

// Creates (or truncates) the file and writes the bytes; a failed write leaves no file.
int32_t WriteWholeFile(const char* name, const uint8_t* data, uint32_t size) {
    OutputFile file(name);
    // The order matters: Commit is reached only once every byte is written.
    if (!file.IsOpen() || !file.WriteAll(data, size) || !file.Commit()) return LW_OUTPUT_FILE;
    return LW_OK;
}

int32_t MemoryEncode(const uint8_t* data, uint32_t size, HeapBuffer& container, uint32_t& containerSize,
                     const ProgressNotifier& progress) {
    // The stream must stay shorter than the input, and the container within 32-bit sizes.
    const uint32_t capacity = size < UINT32_MAX - kHeaderSize ? size : UINT32_MAX - kHeaderSize;
    HeapBuffer stream(capacity);
    if (stream.Get() == nullptr) return LW_NO_MEMORY;
    const EncodedStream encoded = EncodeLwStream(data, size, stream.Get(), capacity, progress);
    // The limit covers the stream without the header: for 1000 input bytes a stream of 999 passes
    // and one of 1000 is LW_NOT_SHORTER, so a container can still be longer than its input.
    if (encoded.result != LW_OK) return encoded.result;

    // The stream is shorter than capacity, which is at most UINT32_MAX - kHeaderSize, so this sum
    // cannot wrap.
    const uint32_t total = kHeaderSize + encoded.streamSize;
    container.Adopt(HeapAllocate(total));
    uint8_t* out = container.Get();
    if (out == nullptr) return LW_NO_MEMORY;
    StoreU32(out + kMagicOffset, kMagic);
    StoreU32(out + kUncompressedSizeOffset, size);
    StoreU32(out + kStreamSizeOffset, encoded.streamSize);
    // The decoder turns ranks back into bytes, so byRank is stored and rankOf is not.
    std::memcpy(out + kLiteralTableOffset, encoded.ranking.byRank.data(), kLiteralTableSize);
    std::memcpy(out + kHeaderSize, stream.Get(), encoded.streamSize);
    containerSize = total;
    return LW_OK;
}

int32_t MemoryDecode(const uint8_t* container, uint32_t containerSize, HeapBuffer& data, uint32_t& dataSize,
                     const ProgressNotifier& progress) {
    // The magic is tested before the header size, so foreign data of four bytes or more answers
    // LW_BAD_MAGIC even when too short for a header; below four bytes it is LW_BAD_ARGUMENT.
    if (containerSize >= 4 && LoadU32(container + kMagicOffset) != kMagic) return LW_BAD_MAGIC;
    if (containerSize < kHeaderSize) return LW_BAD_ARGUMENT;
    const uint32_t streamSize = LoadU32(container + kStreamSizeOffset);
    // Added in 64 bits, since a stream size near UINT32_MAX would wrap in 32 bits and could match
    // a small container. The match must be exact, so trailing bytes are refused too.
    if (uint64_t{streamSize} + kHeaderSize != containerSize) return LW_BAD_ARGUMENT;
    const uint32_t size = LoadU32(container + kUncompressedSizeOffset);
    // DecodeLwTokens requires a size above 0.
    if (size == 0) return LW_BAD_ARGUMENT;

    data.Adopt(HeapAllocate(size));
    if (data.Get() == nullptr) return LW_NO_MEMORY;
    if (!DecodeLwTokens(container + kHeaderSize, streamSize, container + kLiteralTableOffset, data.Get(), size,
                        progress)) {
        // The partly filled output stays with data, whose owner releases it; dataSize is left
        // unset.
        return LW_BAD_ARGUMENT;
    }
    dataSize = size;
    return LW_OK;
}

}  // namespace

extern "C" {

// On success the caller owns *container. A failed encode sets it to null and leaves *containerSize
// alone; refused arguments leave both untouched.
ZORVLW_API int32_t ZORVLW_CALL LW_MemoryEncode(const void* data, uint32_t size, void** container,
                                               uint32_t* containerSize, void* notify, uint32_t message) {
    if (data == nullptr || container == nullptr || containerSize == nullptr || size == 0) return LW_BAD_ARGUMENT;
    HeapBuffer result;
    uint32_t resultSize = 0;
    const int32_t code =
        MemoryEncode(static_cast<const uint8_t*>(data), size, result, resultSize, ProgressNotifier(notify, message));
    *container = code == LW_OK ? result.Release() : nullptr;
    if (code == LW_OK) *containerSize = resultSize;
    return code;
}

// Hands out *data and *dataSize by the same rules as LW_MemoryEncode.
ZORVLW_API int32_t ZORVLW_CALL LW_MemoryDecode(const void* container, uint32_t containerSize, void** data,
                                               uint32_t* dataSize, void* notify, uint32_t message) {
    if (container == nullptr || data == nullptr || dataSize == nullptr || containerSize == 0) return LW_BAD_ARGUMENT;
    HeapBuffer result;
    uint32_t resultSize = 0;
    const int32_t code = MemoryDecode(static_cast<const uint8_t*>(container), containerSize, result, resultSize,
                                      ProgressNotifier(notify, message));
    *data = code == LW_OK ? result.Release() : nullptr;
    if (code == LW_OK) *dataSize = resultSize;
    return code;
}

ZORVLW_API int32_t ZORVLW_CALL LW_Encode(const void* data, uint32_t size, const char* destination, void* notify,
                                         uint32_t message) {
    if (data == nullptr || destination == nullptr || size == 0) return LW_BAD_ARGUMENT;
    HeapBuffer container;
    uint32_t containerSize = 0;
    const int32_t code = MemoryEncode(static_cast<const uint8_t*>(data), size, container, containerSize,
                                      ProgressNotifier(notify, message));
    if (code != LW_OK) return code;
    // The destination is opened only now, so a failed encode does not truncate a file already
    // there.
    return WriteWholeFile(destination, container.Get(), containerSize);
}

ZORVLW_API int32_t ZORVLW_CALL LW_Decode(const char* source, void** data, uint32_t* dataSize, void* notify,
                                         uint32_t message) {
    if (source == nullptr || data == nullptr || dataSize == nullptr) return LW_BAD_ARGUMENT;
    HeapBuffer container;
    uint32_t containerSize = 0;
    const int32_t code = ReadWholeFile(source, container, containerSize);
    // A failed read returns with *data and *dataSize as they were; null is stored only when the
    // decode itself fails.
    if (code != LW_OK) return code;
    return LW_MemoryDecode(container.Get(), containerSize, data, dataSize, notify, message);
}

ZORVLW_API int32_t ZORVLW_CALL LW_FileEncode(const char* source, const char* destination, void* notify,
                                             uint32_t message) {
    if (source == nullptr || destination == nullptr) return LW_BAD_ARGUMENT;
    HeapBuffer input;
    uint32_t inputSize = 0;
    int32_t code = ReadWholeFile(source, input, inputSize);
    if (code != LW_OK) return code;
    // MemoryEncode does not check for an empty input, and EncodeLwStream needs at least one byte.
    if (inputSize == 0) return LW_BAD_ARGUMENT;
    HeapBuffer container;
    uint32_t containerSize = 0;
    code = MemoryEncode(input.Get(), inputSize, container, containerSize, ProgressNotifier(notify, message));
    if (code != LW_OK) return code;
    return WriteWholeFile(destination, container.Get(), containerSize);
}

ZORVLW_API int32_t ZORVLW_CALL LW_FileDecode(const char* source, const char* destination, void* notify,
                                             uint32_t message) {
    if (source == nullptr || destination == nullptr) return LW_BAD_ARGUMENT;
    HeapBuffer container;
    uint32_t containerSize = 0;
    int32_t code = ReadWholeFile(source, container, containerSize);
    if (code != LW_OK) return code;
    if (containerSize == 0) return LW_BAD_ARGUMENT;
    HeapBuffer output;
    uint32_t outputSize = 0;
    code = MemoryDecode(container.Get(), containerSize, output, outputSize, ProgressNotifier(notify, message));
    if (code != LW_OK) return code;
    // Reached only after the whole stream has decoded, so a malformed container leaves the
    // destination as it was.
    return WriteWholeFile(destination, output.Get(), outputSize);
}

// Takes the blocks handed out by LW_MemoryEncode, LW_MemoryDecode and LW_Decode. Null counts as
// success, so a caller can pass on the pointer of a failed call that was set to null.
ZORVLW_API int32_t ZORVLW_CALL LW_Free(void* buffer) {
    if (buffer == nullptr) return LW_OK;
    return HeapRelease(buffer) ? LW_OK : LW_BAD_ARGUMENT;
}

}  // extern "C"
