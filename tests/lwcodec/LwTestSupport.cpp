/*
 * Supplies the codec tests with repeatable inputs, hand-made containers, a bit-by-bit token parser
 * and a counter of progress messages. Encode and Decode call the library, copy its buffer into a
 * vector and give the buffer back, so a test never owns library memory. ParseTokens reads a stream
 * through a cursor of its own, which lets a test look at tokens without the library's decoder. The
 * input makers draw from a generator seeded by the caller, so the same arguments give the same
 * bytes on each run.
 */
#include "LwTestSupport.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <random>

namespace lwtest {

namespace {

// Reads bits most significant first. The position counts bits, and both readers return false once
// the stream is used up.
class BitCursor {
public:
    // The size is widened before the multiplication: at 512 MiB the bit count reaches 2^32 and
    // would wrap in 32 bits.
    BitCursor(const uint8_t* data, uint32_t size) : data_(data), bitSize_(uint64_t{size} * 8) {}
    bool Bit(bool& one) {
        if (position_ >= bitSize_) return false;
        one = (data_[position_ / 8] & (0x80u >> (position_ % 8))) != 0;
        ++position_;
        return true;
    }
    // A number is b - 1 one-bits, a zero-bit, then b bits added to 2^b - 2. The bits 1 0 0 1 give
    // one leading one, width 2 and rest 1, so the value is 2 + 1 = 3.
    bool Number(uint32_t& value) {
        unsigned ones = 0;
        bool one = true;
        while (true) {
            if (!Bit(one)) return false;
            if (!one) break;
            // At most 30 ones keep the width at 31 or less, so the shift below stays inside 32
            // bits.
            if (++ones > 30) return false;
        }
        const unsigned width = ones + 1;
        uint32_t bits = 0;
        for (unsigned i = 0; i < width; ++i) {
            if (!Bit(one)) return false;
            bits = (bits << 1) | (one ? 1u : 0u);
        }
        value = ((uint32_t{1} << width) - 2) + bits;
        return true;
    }

private:
    const uint8_t* data_;
    uint64_t bitSize_;
    uint64_t position_ = 0;
};

}  // namespace

std::vector<Token> ParseTokens(const uint8_t* stream, uint32_t streamSize, uint32_t size) {
    std::vector<Token> tokens;
    BitCursor cursor(stream, streamSize);
    uint64_t covered = 0;
    while (covered < size) {
        uint32_t first;
        if (!cursor.Number(first)) break;
        if (first < 256) {
            tokens.push_back(LiteralToken(first));
            ++covered;
            continue;
        }
        // From 256 up the first number is a distance and a second number holds the length: 260
        // followed by 2 is distance 4, length 5.
        uint32_t second;
        if (!cursor.Number(second)) break;
        tokens.push_back(MatchToken(first - 256, second + 3));
        covered += second + 3;
    }
    return tokens;
}

// Copying the bytes works at any alignment; they are taken in the machine's own byte order.
uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void StoreU32(uint8_t* p, uint32_t value) { std::memcpy(p, &value, 4); }

// Built on the first call and kept until the program ends, so the pointer stays valid for callers.
const uint8_t* IdentityTable() {
    static const Bytes table = [] {
        Bytes t(256);
        for (unsigned i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
        return t;
    }();
    return table.data();
}

// The three words fill bytes 0 to 11, the table bytes 12 to 267, and the stream follows. The
// uncompressed size is written as given and not compared with the stream.
Bytes MakeContainer(uint32_t uncompressedSize, const Bytes& stream, const uint8_t* table) {
    Bytes container(kHeaderSize + stream.size());
    StoreU32(&container[0], kMagic);
    StoreU32(&container[4], uncompressedSize);
    StoreU32(&container[8], static_cast<uint32_t>(stream.size()));
    std::memcpy(&container[12], table != nullptr ? table : IdentityTable(), 256);
    // With an empty stream, index kHeaderSize would already lie past the end of the vector.
    if (!stream.empty()) std::memcpy(&container[kHeaderSize], stream.data(), stream.size());
    return container;
}

// On any result but LW_OK the container keeps what it held before, and nothing is freed.
int32_t Encode(const Bytes& data, Bytes& container) {
    void* out = nullptr;
    uint32_t outSize = 0;
    const int32_t result = LW_MemoryEncode(data.data(), static_cast<uint32_t>(data.size()), &out, &outSize, nullptr, 0);
    if (result == LW_OK) {
        const auto* bytes = static_cast<const uint8_t*>(out);
        container.assign(bytes, bytes + outSize);
        LW_Free(out);
    }
    return result;
}

int32_t Decode(const Bytes& container, Bytes& data) {
    void* out = nullptr;
    uint32_t outSize = 0;
    const int32_t result =
        LW_MemoryDecode(container.data(), static_cast<uint32_t>(container.size()), &out, &outSize, nullptr, 0);
    if (result == LW_OK) {
        const auto* bytes = static_cast<const uint8_t*>(out);
        data.assign(bytes, bytes + outSize);
        LW_Free(out);
    }
    return result;
}

Bytes RandomBytes(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<uint8_t>(random());
    return bytes;
}

// Each record is 96 bytes: id 4, name 16, abilities 12, markers 8, one small number, text 48,
// which makes 89, then 7 zero bytes.
Bytes TableDump(size_t size, uint32_t seed) {
    static const char* const kSyllables[] = {"ka", "ri", "to", "mo", "shi", "ne", "ga", "ru", "ya", "zu", "ho", "ten"};
    static const char* const kWords[] = {"cavalry ", "spear ", "castle ", "river ", "autumn ", "the ", "of ",
                                         "province ", "lord ", "gold ", "rice ", "siege "};
    std::mt19937 random(seed);
    Bytes out;
    // The last record may pass the size by up to 95 bytes before it is cut; the spare room avoids
    // a reallocation.
    out.reserve(size + 256);
    for (uint32_t id = 0; out.size() < size; ++id) {
        const size_t start = out.size();
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id >> (8 * i)));
        std::string name;
        for (unsigned i = 0, n = 2 + random() % 3; i < n; ++i) name += kSyllables[random() % 12];
        name.resize(16, '\0');
        out.insert(out.end(), name.begin(), name.end());
        for (int i = 0; i < 12; ++i) out.push_back(static_cast<uint8_t>(40 + random() % 60));  // abilities
        for (int i = 0; i < 8; ++i) out.push_back(i % 3 == 0 ? 0xFF : 0x00);                   // none markers
        out.push_back(static_cast<uint8_t>(random() % 4));
        std::string text;
        for (unsigned i = 0, n = 3 + random() % 8; i < n; ++i) text += kWords[random() % 12];
        // Up to ten words are drawn, so the text is either cut in mid-word at 48 bytes or padded
        // with zeros.
        text.resize(48, '\0');
        out.insert(out.end(), text.begin(), text.end());
        out.resize(start + 96, 0);
    }
    out.resize(size);
    return out;
}

#ifdef _WIN32
namespace {

// Until the constructor has stored the counter, messages get default handling. Window creation
// depends on that: answering WM_NCCREATE with 0 would make CreateWindowExW fail.
LRESULT CALLBACK CountingWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* counter = reinterpret_cast<NotifyCounter*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (counter == nullptr) return ::DefWindowProcW(window, msg, wParam, lParam);
    counter->Count(msg);
    return 0;
}

// The static initializer registers the class once, on the first call; later counters share it.
const wchar_t* CountingWindowClass() {
    static const wchar_t* name = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = CountingWindowProc;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"LwTestNotifyCounter";
        ::RegisterClassW(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}

}  // namespace

NotifyCounter::NotifyCounter() {
    // A message-only window: it is never shown and gets no broadcasts, but messages sent to its
    // handle reach the procedure.
    HWND window = ::CreateWindowExW(0, CountingWindowClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = window;
}

// The pointer is cleared before the window goes, so the messages that DestroyWindow sends are not
// counted on an object being destroyed.
NotifyCounter::~NotifyCounter() {
    ::SetWindowLongPtrW(static_cast<HWND>(window_), GWLP_USERDATA, 0);
    ::DestroyWindow(static_cast<HWND>(window_));
}

void* NotifyCounter::Target() { return window_; }
#else
NotifyCounter::NotifyCounter() = default;
NotifyCounter::~NotifyCounter() = default;

// The target holds this object's address, so the counter must outlive the calls it is passed to.
void* NotifyCounter::Target() { return &target_; }
#endif

}  // namespace lwtest
