// The parameter file reader on arbitrary files, in a UTF-8 stream locale. Values read from any
// file can be saved, and the saved text reads back as the same values.
#include <cstddef>
#include <cstdint>
#include <locale>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "../tests/support/Utf8Locale.h"
#include "FuzzCheck.h"
#include "editorfiles/ParamFile.h"
#include "editorfiles/StreamLocaleText.h"

namespace {

const std::locale& StreamLocale() { return testlocale::Utf8(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<std::vector<std::u16string>> values =
        tavrin::DecodeWords(std::span<const char>(reinterpret_cast<const char*>(data), size), StreamLocale());
    if (!values) return 0;
    for (const std::u16string& value : *values) FUZZ_CHECK(!value.empty());

    const std::optional<std::string> saved = tavrin::EncodeText(tavrin::FormatParamValues(*values), StreamLocale());
    FUZZ_CHECK(saved.has_value());
    const std::optional<std::vector<std::u16string>> reread = tavrin::DecodeWords(*saved, StreamLocale());
    FUZZ_CHECK(reread == values);
    return 0;
}
