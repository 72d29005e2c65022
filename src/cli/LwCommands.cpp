/*
 * Packs and unpacks LW containers from file to file through the codec library. Both paths are
 * first converted to the narrow encoding, then a single library call does the work, and a result
 * other than success is put into words before it goes back to the caller unchanged.
 */
#include <cstdint>
#include <string>

#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "lwcodec/zorvlw.h"

namespace tavrin::cli {

namespace {

// The library takes paths in the system's narrow encoding (the ANSI code page on Windows).
std::optional<std::string> NarrowPath(const std::string& utf8) {
    // The conversion can throw for characters the narrow encoding lacks; the caller then gets an
    // empty optional instead of an exception.
    try {
        return PathArgument(utf8).string();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct LwResultText {
    int32_t result;
    const char* meaning;
};

// What the library's results other than success mean to someone running the command.
constexpr LwResultText kLwResultTexts[] = {
    {LW_NOT_SHORTER, "the data would not be shorter compressed; nothing was written"},
    {LW_NO_MEMORY, "not enough memory"},
    {LW_BAD_MAGIC, "the input is not an LW container"},
    {LW_INPUT_FILE, "the input file cannot be opened, sized or read"},
    {LW_OUTPUT_FILE, "the output file cannot be created or written"},
    {LW_BAD_ARGUMENT, "the input is empty, or its container does not match its header or is damaged"},
};

std::string LwResultMeaning(int32_t result) {
    for (const LwResultText& t : kLwResultTexts) {
        if (t.result == result) return t.meaning;
    }
    // Reached for a result the table does not list; the number that RunLw prints after the text
    // still identifies it.
    return "the library failed";
}

int32_t RunLwCoder(bool encode, const std::string& in, const std::string& out) {
    const std::optional<std::string> source = NarrowPath(in);
    // A path that cannot be converted is reported as the matching file error without calling the
    // library. If both are bad, the input is the one named.
    if (!source) return LW_INPUT_FILE;
    const std::optional<std::string> destination = NarrowPath(out);
    if (!destination) return LW_OUTPUT_FILE;
    return encode ? LW_FileEncode(source->c_str(), destination->c_str(), nullptr, 0)
                  : LW_FileDecode(source->c_str(), destination->c_str(), nullptr, 0);
}

}  // namespace

int RunLw(bool encode, const std::string& in, const std::string& out) {
    const int32_t result = RunLwCoder(encode, in, out);
    if (result != LW_OK) {
        PrintError(std::string(encode ? "lw encode " : "lw decode ") + in + " " + out + ": " + LwResultMeaning(result) +
                   " (result " + std::to_string(result) + ")");
    }
    return result;
}

}  // namespace tavrin::cli
