#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "lwcodec/zorvlw.h"

namespace tavrin::cli {

namespace {

// The library takes paths in the system's narrow encoding (the ANSI code page on Windows).
std::optional<std::string> NarrowPath(const std::string& utf8) {
    try {
        return PathArgument(utf8).string();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int RunLw(bool encode, const std::string& in, const std::string& out) {
    const std::optional<std::string> source = NarrowPath(in);
    if (!source) return LW_INPUT_FILE;
    const std::optional<std::string> destination = NarrowPath(out);
    if (!destination) return LW_OUTPUT_FILE;
    return encode ? LW_FileEncode(source->c_str(), destination->c_str(), nullptr, 0)
                  : LW_FileDecode(source->c_str(), destination->c_str(), nullptr, 0);
}

}  // namespace tavrin::cli
