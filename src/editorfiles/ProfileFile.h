// A settings file read and written with the Windows private-profile rules: sections and keys
// matched without regard to ASCII case, the first match wins, values trimmed and unquoted,
// integers read from the value's leading digits, and every line that is not written kept as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileReplace.h"

namespace tavrin {

// The line end of a new settings file.
#ifdef _WIN32
inline constexpr char kNativeLineEnd[] = "\r\n";
#else
inline constexpr char kNativeLineEnd[] = "\n";
#endif

class ProfileDocument {
public:
    // How the file's bytes are stored; a document keeps the form it was read in.
    enum class Encoding { Utf8, Utf8Bom, Utf16Le };

    ProfileDocument() = default;
    // UTF-16 with its byte-order mark, otherwise UTF-8 (a byte-order mark is kept); bytes that
    // are not UTF-8 survive unchanged in the lines that are not written.
    static ProfileDocument Parse(std::span<const uint8_t> bytes);
    std::vector<uint8_t> Serialize() const;

    // The value of a key: trimmed, and without one pair of enclosing quotes. Nothing when the
    // section or the key is missing.
    std::optional<std::u16string> GetString(std::string_view section, std::string_view key) const;

    // The value's leading integer: blanks skipped, an optional sign, decimal digits up to the
    // first other character (none: 0), kept modulo 2^32. A missing key or an empty value
    // answers defaultValue.
    uint32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const;

    // Replaces the key's value (leading blanks dropped), adds the key at the end of its
    // section, or adds the section at the end of the file.
    void SetString(std::string_view section, std::string_view key, std::u16string_view value);
    // Like SetString, but the value reads back exactly as given: one whose outer blanks or
    // enclosing quotes the reader would drop is written inside double quotes.
    void SetExactString(std::string_view section, std::string_view key, std::u16string_view value);

    Encoding FileEncoding() const { return encoding_; }

private:
    struct KeyLine {
        size_t line;
        std::string_view value;  // into lines_[line]
    };
    std::optional<size_t> FindSection(std::string_view section) const;
    // The end of a section: the line of the next section header, or the line count.
    size_t SectionEnd(size_t header) const;
    std::optional<KeyLine> FindKey(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;  // without their line ends
    std::string lineEnd_ = kNativeLineEnd;  // the file's first line end
    Encoding encoding_ = Encoding::Utf8;
};

// The document of a settings file; an empty one when the file is missing or unreadable.
ProfileDocument LoadProfile(const std::filesystem::path& file);
// Writes the document; the old file is replaced only once the new one is complete.
bool SaveProfile(const std::filesystem::path& file, const ProfileDocument& document,
                 TempWriter write = WriteToTemp);

}  // namespace tavrin
