// Why a file could not be read or written: what was wrong with it, and the system's reason when
// the system refused.
#pragma once

#include <cstdint>
#include <system_error>

namespace tavrin {

enum class FileProblemKind : uint8_t {
    kNone,
    kMissing,        // nothing at that path
    kNotAFile,       // a folder or a device
    kCannotOpen,     // the system refused to open it
    kEmpty,
    kTruncated,      // it ends before its header or its compressed data do
    kNotAScenario,   // it does not begin as a scenario or save file does
    kDamaged,        // its compressed data or its tables do not hold together
    kNoLibrary,      // the compression library could not be loaded
    kCannotEncode,   // the data cannot be written as a scenario
    kCannotWrite,    // the system refused the write
};

struct FileProblem {
    FileProblemKind kind = FileProblemKind::kNone;
    std::error_code system;

    bool IsNone() const { return kind == FileProblemKind::kNone; }
};

}  // namespace tavrin
