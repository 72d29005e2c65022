/*
 * Reads a parameter file into words and writes words back as a single line, leaving the locale
 * conversion to DecodeWords and EncodeText. Saving encodes all the text before it touches the
 * disk, then replaces the file, then takes away write permission, so the status tells how far it
 * got.
 */
#include "editorfiles/ParamFile.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "editorfiles/StreamLocaleText.h"

namespace tavrin {

namespace {

std::optional<std::vector<char>> ReadAllBytes(std::ifstream& in) {
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool MakeReadOnly(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::perms perms = fs::status(file, error).permissions();
    if (error) return false;
    constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((perms & kWrite) == fs::perms::none) return true;
    // Takes off just the three write bits and keeps the rest: 0644 becomes 0444.
    fs::permissions(file, kWrite, fs::perm_options::remove, error);
    return !error;
}

}  // namespace

ParamReadResult ReadParamFile(const std::filesystem::path& file, const std::locale& locale) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {ParamReadStatus::kNotOpened, {}};
    const std::optional<std::vector<char>> bytes = ReadAllBytes(in);
    if (!bytes) return {ParamReadStatus::kReadError, {}};
    std::optional<std::vector<std::u16string>> words = DecodeWords(*bytes, locale);
    // One undecodable sequence rejects the whole file; the words before it are not returned.
    if (!words) return {ParamReadStatus::kReadError, {}};
    return {ParamReadStatus::kRead, std::move(*words)};
}

std::u16string FormatParamValues(const std::vector<std::u16string>& values) {
    std::u16string text;
    for (const std::u16string& value : values) {
        // {"1", "20"} becomes "1 20 ", and an empty list becomes empty text. The reader splits at
        // whitespace, so a value must be non-empty and free of it to read back as itself.
        text += value;
        text += u' ';
    }
    return text;
}

ParamSaveStatus SaveParamFile(const std::filesystem::path& file, const std::vector<std::u16string>& values,
                              const std::locale& locale, TempWriter write) {
    const std::optional<std::string> text = EncodeText(FormatParamValues(values), locale);
    if (!text) return ParamSaveStatus::kNotEncodable;
    // The piece points into text, which has to stay alive until the replacement is done.
    const std::span<const uint8_t> pieces[] = {
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text->data()), text->size())};
    if (!ReplaceFileContents(file, pieces, write)) return ParamSaveStatus::kWriteFailed;
    return MakeReadOnly(file) ? ParamSaveStatus::kSaved : ParamSaveStatus::kReadOnlyNotSet;
}

}  // namespace tavrin
