// Code pages through iconv.
#include "textenc/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tavrin::textenc {
namespace {

// The char16_t buffers go to iconv as raw bytes, so the name has to give this machine's own byte
// order. Plain "UTF-16" leaves the order open and can bring a byte order mark into the output.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

// Code page 936, for example, becomes the iconv name "CP936".
std::string IconvName(std::uint32_t codePage) {
    // There is no system ANSI code page here; the Western one stands in.
    if (codePage == kCodePageAnsi) {
        codePage = kCodePageWestern;
    }
    return "CP" + std::to_string(codePage);
}

// Open descriptors of this thread, one per code page and direction.
class DescriptorCache {
public:
    DescriptorCache() = default;
    DescriptorCache(const DescriptorCache&) = delete;
    DescriptorCache& operator=(const DescriptorCache&) = delete;
    ~DescriptorCache() {
        for (auto& [key, cd] : descriptors_) {
            // Failed opens are stored in the map as well, and there is nothing to close for them.
            if (cd != kNoDescriptor) {
                iconv_close(cd);
            }
        }
    }

    // A descriptor in its initial state, or kNoDescriptor for an unknown code page.
    iconv_t Get(std::uint32_t codePage, bool toWide) {
        const auto key = std::make_pair(codePage, toWide);
        auto it = descriptors_.find(key);
        // The result of iconv_open is kept even when it fails, so an unknown code page costs one
        // attempt per thread and direction.
        if (it == descriptors_.end()) {
            const std::string name = IconvName(codePage);
            const iconv_t cd = toWide ? iconv_open(kUtf16, name.c_str()) : iconv_open(name.c_str(), kUtf16);
            it = descriptors_.emplace(key, cd).first;
        }
        if (it->second != kNoDescriptor) {
            // The previous conversion may have stopped in the middle of a character or shift
            // state; null arguments put the descriptor back to its initial state.
            iconv(it->second, nullptr, nullptr, nullptr, nullptr);
        }
        return it->second;
    }

private:
    std::map<std::pair<std::uint32_t, bool>, iconv_t> descriptors_;
};

DescriptorCache& Descriptors() {
    // A descriptor carries conversion state, so two threads must not use one at the same time.
    // Each thread gets its own cache, closed when the thread ends.
    thread_local DescriptorCache cache;
    return cache;
}

// Serves only the recovery step in Decode, which needs to know how many bytes an undefined
// character spans.
bool IsLeadByte(std::uint32_t codePage, std::uint8_t b) {
    switch (codePage) {
        case kCodePageShiftJis:
            return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        case kCodePageGbk:
        case kCodePageKorean:
        case kCodePageBig5:
            return b >= 0x81 && b <= 0xFE;
        default:
            return false;
    }
}

// Keeps control characters and most ASCII punctuation from being swallowed by a broken lead byte:
// after 0x81 0x0A only the 0x81 is skipped and the line feed survives.
bool CanBeTrailByte(std::uint8_t b) { return b >= 0x40 && b != 0x7F && b != 0xFF; }

char16_t DefaultWideChar(std::uint32_t codePage) { return codePage == kCodePageShiftJis ? u'\u30FB' : u'?'; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Returns no value for an unknown code page or an unexpected iconv error, while empty input gives
// an empty string. Bad characters don't fail the call; each is replaced and decoding goes on
// behind it.
std::optional<std::u16string> Decode(std::uint32_t codePage, std::string_view src) {
    const iconv_t cd = Descriptors().Get(codePage, true);
    if (cd == kNoDescriptor) {
        return std::nullopt;
    }
    std::u16string out;
    char* in = const_cast<char*>(src.data());
    std::size_t inLeft = src.size();
    std::array<char16_t, 256> chunk;
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(chunk.data());
        std::size_t outLeft = sizeof(chunk);
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // Saved at once, because the append below may allocate and change errno.
        const int error = errno;
        // iconv delivers what it converted before it stopped, so the output is taken on failure
        // too. With 500 of the 512 bytes left, 6 units are appended.
        out.append(chunk.data(), (sizeof(chunk) - outLeft) / sizeof(char16_t));
        // E2BIG only means that the chunk is full; iconv has advanced in and inLeft, and the next
        // round continues with an empty chunk.
        if (rc != static_cast<std::size_t>(-1) || error == E2BIG) {
            continue;
        }
        // EILSEQ is an invalid sequence, EINVAL one cut off by the end of the input, such as a
        // final lone lead byte. Both are replaced below, which always consumes at least one byte,
        // so the loop ends.
        if (error != EILSEQ && error != EINVAL) {
            return std::nullopt;
        }
        // An undefined character: a lead byte takes its trail byte along, anything else stands alone.
        out.push_back(DefaultWideChar(codePage));
        const auto lead = static_cast<std::uint8_t>(in[0]);
        const std::size_t skip =
            (inLeft >= 2 && IsLeadByte(codePage, lead) && CanBeTrailByte(static_cast<std::uint8_t>(in[1]))) ? 2 : 1;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::optional<std::string> Encode(std::uint32_t codePage, std::u16string_view src) {
    const iconv_t cd = Descriptors().Get(codePage, false);
    if (cd == kNoDescriptor) {
        return std::nullopt;
    }
    std::string out;
    // The start is kept so that the error branch can turn iconv's byte position into an index in
    // src.
    char* const begin = reinterpret_cast<char*>(const_cast<char16_t*>(src.data()));
    char* in = begin;
    std::size_t inLeft = src.size() * sizeof(char16_t);
    std::array<char, 512> chunk;
    while (inLeft > 0) {
        char* outPtr = chunk.data();
        std::size_t outLeft = chunk.size();
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(chunk.data(), chunk.size() - outLeft);
        if (rc != static_cast<std::size_t>(-1) || error == E2BIG) {
            continue;
        }
        if (error != EILSEQ && error != EINVAL) {
            return std::nullopt;
        }
        // A character the code page lacks, or a lone surrogate.
        out.push_back('?');
        // iconv leaves in at the unit it could not convert: 6 bytes past begin is index 3.
        const std::size_t index = static_cast<std::size_t>(in - begin) / sizeof(char16_t);
        // A complete surrogate pair is one character and yields one '?', not two. The bound on
        // index + 1 comes first, so the last unit is never followed by a read past the end.
        const std::size_t units =
            (index + 1 < src.size() && IsHighSurrogate(src[index]) && IsLowSurrogate(src[index + 1])) ? 2 : 1;
        in += units * sizeof(char16_t);
        inLeft -= units * sizeof(char16_t);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

// Gives both directions the same return rule: the size with terminator, or 0 on failure. For "ab"
// a null destination returns 3, a capacity of 2 returns 0 and writes nothing, and a capacity of 3
// writes and returns 3. Empty text returns 1, so it can't be mistaken for a failure.
template <class Char, class Text>
std::size_t Deliver(const std::optional<Text>& text, Char* dst, std::size_t capacity) {
    if (!text) {
        return 0;
    }
    const std::size_t needed = text->size() + 1;
    if (dst == nullptr || capacity == 0) {
        return needed;
    }
    if (needed > capacity) {
        return 0;
    }
    std::copy(text->begin(), text->end(), dst);
    dst[text->size()] = Char{};
    return needed;
}

}  // namespace

// Text ends at the first NUL; without one, find returns npos and substr keeps the whole view.
// Asking for the size runs the full conversion, and the call that fills the buffer runs it again.
std::size_t CodePageToWide(std::uint32_t codePage, std::string_view src, char16_t* dst, std::size_t dstUnits) {
    return Deliver(Decode(codePage, src.substr(0, src.find('\0'))), dst, dstUnits);
}

std::size_t WideToCodePage(std::uint32_t codePage, std::u16string_view src, char* dst, std::size_t dstBytes) {
    return Deliver(Encode(codePage, src.substr(0, src.find(u'\0'))), dst, dstBytes);
}

}  // namespace tavrin::textenc
