// The game's parameter file "param.tvd": whitespace-separated values in the stream locale's
// encoding. The values are kept as text; nothing checks that they are numbers.
#pragma once

#include <filesystem>
#include <locale>
#include <string>
#include <vector>

#include "platform/FileReplace.h"

namespace tavrin {

enum class ParamReadStatus {
    kRead,       // the values are the file's words (possibly none)
    kNotOpened,  // no file to read: no values
    kReadError,  // the file could not be read or is not text in the locale's encoding: no values
};

struct ParamReadResult {
    ParamReadStatus status = ParamReadStatus::kNotOpened;
    std::vector<std::u16string> values;
};

ParamReadResult ReadParamFile(const std::filesystem::path& file, const std::locale& locale = std::locale());

// Every value followed by one space, on one line.
std::u16string FormatParamValues(const std::vector<std::u16string>& values);

enum class ParamSaveStatus {
    kSaved,
    kNotEncodable,  // a value holds a character the locale's encoding lacks: nothing written
    kWriteFailed,   // the file was not replaced and keeps its old bytes
    kReadOnlyNotSet,  // the new contents are in place, but the file could not be made read-only
};

// Replaces the file's contents with the values through a temporary file beside it (a read-only
// file is made writable first) and leaves the file read-only, as the game ships it.
ParamSaveStatus SaveParamFile(const std::filesystem::path& file, const std::vector<std::u16string>& values,
                              const std::locale& locale = std::locale(), TempWriter write = WriteToTemp);

}  // namespace tavrin
