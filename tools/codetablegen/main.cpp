// Writes the code-table files from the public Unicode mappings of the code pages (iconv):
// each double-byte code of the source encoding maps to the code of the same character in the
// target encoding, or to the target's full-width space where the target lacks the character.
#include "textenc/CodeTableLayout.h"

#include <iconv.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace tavrin::textenc;

// Naming the byte order keeps iconv from writing a byte-order mark, so one character is exactly
// four bytes, as MapCode expects.
constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

// None has no iconv name and gives null, so a mode must name one of the three real classes.
const char* IconvName(CodeClass c) {
    switch (c) {
        case CodeClass::Gbk:
            return "CP936";
        case CodeClass::Big5:
            return "CP950";
        case CodeClass::ShiftJis:
            return "CP932";
        case CodeClass::None:
            break;
    }
    return nullptr;
}

// Owns one iconv descriptor. Copying is disabled because two owners would close the same
// descriptor. Check ok() before converting.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as -1 cast to the handle type, not as null.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input, or nothing.
    std::optional<std::string> Convert(const std::string& input) {
        // Returns the descriptor to its initial state, so a failed conversion cannot affect the
        // next one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string in = input;
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        // Ample for the single character MapCode passes in; output that does not fit makes iconv
        // fail and gives nullopt.
        char out[16];
        char* outPtr = out;
        std::size_t outLeft = sizeof(out);
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
            return std::nullopt;
        }
        return std::string(out, sizeof(out) - outLeft);
    }

private:
    iconv_t cd_;
};

struct TableCounts {
    std::size_t mapped = 0;
    std::size_t missing = 0;
};

// The target code of the character that source code (lead, trail) stands for, if any.
std::optional<std::uint16_t> MapCode(Converter& decode, Converter& encode, CodeClass target, std::uint8_t lead,
                                     std::uint8_t trail) {
    const auto scalar = decode.Convert(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    // Exactly one UTF-32 character is wanted. A pair that decodes as two separate characters gives
    // eight bytes and is refused.
    if (!scalar || scalar->size() != 4) {
        return std::nullopt;
    }
    const auto encoded = encode.Convert(*scalar);
    // Characters that the target encodes in a single byte count as missing.
    if (!encoded || encoded->size() != 2) {
        return std::nullopt;
    }
    const auto b0 = static_cast<std::uint8_t>((*encoded)[0]);
    const auto b1 = static_cast<std::uint8_t>((*encoded)[1]);
    // The code page may hold codes outside the ranges of the table layout; these count as missing
    // as well.
    if (!IsLeadByte(target, b0) || !IsTrailByte(target, b1)) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>((b0 << 8) | b1);
}

bool WriteTable(const std::filesystem::path& dir, const ModeInfo& mode, TableCounts& counts) {
    Converter decode(kUtf32, IconvName(mode.source));
    Converter encode(IconvName(mode.target), kUtf32);
    if (!decode.ok() || !encode.ok()) {
        std::fprintf(stderr, "codetablegen: iconv lacks %s or %s\n", IconvName(mode.source), IconvName(mode.target));
        return false;
    }
    const std::uint16_t space = FullWidthSpace(mode.target);
    std::vector<char> bytes;
    bytes.reserve(TableFileSize(mode.source));
    // The file stores no source codes: the place of an entry follows only from this order, leads
    // outside and trails inside. So a missing character must still add its two bytes, or all later
    // entries would shift.
    ForEachByte(ClassInfo(mode.source).leads, [&](std::uint8_t lead) {
        ForEachByte(ClassInfo(mode.source).trails, [&](std::uint8_t trail) {
            const auto code = MapCode(decode, encode, mode.target, lead, trail);
            ++(code ? counts.mapped : counts.missing);
            const std::uint16_t value = code.value_or(space);
            // High byte first whatever the machine: 0xA140 is stored as A1 40.
            bytes.push_back(static_cast<char>(value >> 8));
            bytes.push_back(static_cast<char>(value & 0xFF));
        });
    });

    const std::filesystem::path file = dir / mode.fileName;
    // The data goes to a neighbouring file that is then renamed, so a failed write leaves an
    // existing table as it was.
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "codetablegen: cannot write %s\n", temp.string().c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is printed before the cleanup, because remove reuses ec and would overwrite
        // the reason.
        std::fprintf(stderr, "codetablegen: cannot write %s: %s\n", file.string().c_str(), ec.message().c_str());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

// Exits with 1 for wrong usage and 2 when a directory or table cannot be made.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrin-codetablegen OUTPUT_DIRECTORY\n");
        return 1;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    // A directory that already exists is not an error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "codetablegen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 2;
    }
    for (int m = 0; m < kFileModeCount; ++m) {
        const ModeInfo& mode = kModes[static_cast<std::size_t>(m)];
        TableCounts counts;
        // Stops at the first failure; tables finished earlier stay in place.
        if (!WriteTable(dir, mode, counts)) {
            return 2;
        }
        std::printf("%-12s %6zu bytes: %5zu codes mapped, %5zu to the full-width space\n",
                    std::string(mode.fileName).c_str(), TableFileSize(mode.source), counts.mapped, counts.missing);
    }
    return 0;
}
