/*
 * Keeps a settings file as a list of UTF-8 lines and edits single lines in place, so comments,
 * blank lines and unknown keys survive a save. Parse notes the encoding and line end and Serialize
 * restores them. Nothing is indexed: a lookup scans the lines for the section header, finds where
 * that section ends, and searches between the two. Getters and setters share that lookup through
 * FindKey, so a value is written to the very line it would be read from.
 */
#include "editorfiles/ProfileFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/FileReplace.h"
#include "textenc/Utf.h"

namespace tavrin {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The profile reader's blanks: the C locale's spaces and the old end-of-file mark.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1a';
}

// The result is a view into the argument's storage, as are those of SectionName, SplitKeyLine and
// Unquote; it must not outlive the line it came from.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A to Z are folded; bytes of non-ASCII characters have to match exactly.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The name of a section header line ("[name]", up to the last bracket), or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const size_t close = text.rfind(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The text starts with '[', so close is at least 1 and the length can't wrap. "[]" gives an
    // empty name and "[a]b]" gives "a]b".
    return text.substr(1, close - 1);
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line (comments and lines without '=' are none).
std::optional<KeyValue> SplitKeyLine(std::string_view line) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';') return std::nullopt;
    // The first '=' splits the line, so "a=b=c" is key "a" with value "b=c".
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyValue{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both ends of a pair. One layer comes off,
    // and quotes that differ stay.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string Utf16LeBytesToUtf8(std::span<const uint8_t> bytes) {
    // Halving the size drops an odd byte at the end, which keeps the index 2 * i + 1 in range.
    std::u16string units(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return textenc::Utf16ToUtf8(units);
}

void AppendUtf16Le(std::vector<uint8_t>& out, std::u16string_view text) {
    for (char16_t unit : text) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
}

}  // namespace

ProfileDocument ProfileDocument::Parse(std::span<const uint8_t> bytes) {
    ProfileDocument doc;
    std::string text;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        doc.encoding_ = Encoding::Utf16Le;
        text = Utf16LeBytesToUtf8(bytes.subspan(2));
    } else {
        text.assign(bytes.begin(), bytes.end());
        if (text.starts_with(kUtf8Bom)) {
            doc.encoding_ = Encoding::Utf8Bom;
            text.erase(0, kUtf8Bom.size());
        }
    }

    // The first line break decides for the whole document. A break at index 0 has no character
    // before it to look at, hence the test for firstBreak > 0.
    const size_t firstBreak = text.find('\n');
    doc.lineEnd_ = firstBreak == std::string::npos     ? std::string(kNativeLineEnd)
                   : firstBreak > 0 && text[firstBreak - 1] == '\r' ? "\r\n"
                                                                     : "\n";
    size_t start = 0;
    // A line break at the very end adds no empty line: "a\n" gives one line, while "a\n\nb" gives
    // "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        doc.lines_.push_back(std::move(line));
        start = end + 1;
    }
    return doc;
}

std::vector<uint8_t> ProfileDocument::Serialize() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        // The last line gets a line end too, so mixed endings come out uniform and a missing final
        // one is added.
        text += lineEnd_;
    }
    if (encoding_ == Encoding::Utf16Le) {
        std::vector<uint8_t> out = {0xFF, 0xFE};
        AppendUtf16Le(out, textenc::Utf8ToUtf16(text));
        return out;
    }
    if (encoding_ == Encoding::Utf8Bom) text.insert(0, kUtf8Bom);
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<size_t> ProfileDocument::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::optional<std::string_view> name = SectionName(lines_[i]);
        // The first section of that name wins; a later one with the same name is not searched.
        if (name && SameName(*name, section)) return i;
    }
    return std::nullopt;
}

size_t ProfileDocument::SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i])) ++i;
    return i;
}

std::optional<ProfileDocument::KeyLine> ProfileDocument::FindKey(std::string_view section,
                                                                 std::string_view key) const {
    const std::optional<size_t> header = FindSection(section);
    if (!header) return std::nullopt;
    const size_t end = SectionEnd(*header);
    for (size_t i = *header + 1; i < end; ++i) {
        const std::optional<KeyValue> kv = SplitKeyLine(lines_[i]);
        // The value is a view into lines_, valid until that line or the list is changed.
        if (kv && SameName(kv->key, key)) return KeyLine{i, kv->value};
    }
    return std::nullopt;
}

std::optional<std::u16string> ProfileDocument::GetString(std::string_view section, std::string_view key) const {
    const std::optional<KeyLine> found = FindKey(section, key);
    if (!found) return std::nullopt;
    return textenc::Utf8ToUtf16(Unquote(found->value));
}

uint32_t ProfileDocument::GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const {
    const std::optional<KeyLine> found = FindKey(section, key);
    if (!found) return static_cast<uint32_t>(defaultValue);
    std::string_view text = Unquote(found->value);
    // Tested before blanks are skipped: an empty value answers the default, but one holding only
    // blanks inside quotes goes on and reads as 0.
    if (text.empty()) return static_cast<uint32_t>(defaultValue);

    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Unsigned arithmetic wraps instead of overflowing: "4294967297" reads as 1.
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    // "-1" gives 4294967295, which a caller gets back as -1 by casting to int32_t.
    return negative ? 0u - value : value;
}

void ProfileDocument::SetString(std::string_view section, std::string_view key, std::u16string_view value) {
    while (!value.empty() && value.front() < 0x80 && IsBlank(static_cast<char>(value.front()))) value.remove_prefix(1);
    const std::string text = textenc::Utf16ToUtf8(value);

    if (const std::optional<KeyLine> found = FindKey(section, key)) {
        // Copies the key as the file spells it before the line it points into is overwritten.
        // FindKey has already split this line, so the result is present. The line is rebuilt from
        // the trimmed parts: "  gamepath = x" becomes "gamepath=" and the new text.
        const std::string name(SplitKeyLine(lines_[found->line])->key);
        lines_[found->line] = name + "=" + text;
        return;
    }
    const std::string line = std::string(key) + "=" + text;
    if (const std::optional<size_t> header = FindSection(section)) {
        // Steps back over blank lines at the section's end, so the new key joins the last line
        // with content and the gap before the next section stays. The header itself is the limit.
        size_t at = SectionEnd(*header);
        while (at > *header + 1 && Trim(lines_[at - 1]).empty()) --at;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
        return;
    }
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(line);
}

void ProfileDocument::SetExactString(std::string_view section, std::string_view key, std::u16string_view value) {
    const std::string text = textenc::Utf16ToUtf8(value);
    // Runs the reader's own steps on the text; if nothing changes, it needs no quotes. The value
    // 'a' with its single quotes would read back as a, so it is stored as "'a'", from which the
    // reader removes just the outer pair.
    if (Unquote(Trim(text)) == text) {
        SetString(section, key, value);
        return;
    }
    SetString(section, key, u"\"" + std::u16string(value) + u"\"");
}

ProfileDocument LoadProfile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {};
    return ProfileDocument::Parse(bytes);
}

bool SaveProfile(const std::filesystem::path& file, const ProfileDocument& document, TempWriter write) {
    std::error_code ec;
    // The error is not looked at here; whether the save worked is answered by ReplaceFileContents
    // alone.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::vector<uint8_t> bytes = document.Serialize();
    const std::span<const uint8_t> piece(bytes);
    return ReplaceFileContents(file, std::span(&piece, 1), write);
}

}  // namespace tavrin
