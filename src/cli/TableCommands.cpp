// The commands on one table's records, alike for a scenario file and the running game.
#include <iostream>
#include <string>

#include "cli/CliSession.h"
#include "cli/CommandSource.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "cli/TableDump.h"
#include "textenc/Utf.h"

namespace tavrin::cli {

int RunDump(const SourceOptions& options, const DumpArgs& args) {
    CommandSource source;
    if (const int failed = source.Open(options, args.file); failed != kDone) return failed;
    WriteDump(source.Data(), args, std::cout);
    return kDone;
}

int RunGet(const SourceOptions& options, const FieldArgs& args) {
    CommandSource source;
    if (const int failed = source.Open(options, args.file); failed != kDone) return failed;
    CGameDataMgr& data = source.Data();
    const int32_t value = data.GetFieldValue(args.table, args.index, args.field);
    const char16_t* text = nullptr;
    data.GetFieldText(args.table, args.index, args.field, nullptr, text);
    // The line has its tab in any case: a text left null is printed as an empty second part.
    std::cout << value << '\t' << textenc::Utf16ToUtf8(text != nullptr ? text : u"") << '\n';
    return kDone;
}

int RunSet(const SourceOptions& options, const FieldArgs& args) {
    // The field value below is built from a view of this string, so the string has to stay alive
    // until SetFieldValue has run.
    const std::u16string text = textenc::Utf8ToUtf16(args.value);
    const std::optional<int32_t> number = ParseFieldNumber(args.value);
    // Refused before the source is opened, so a wrong VALUE touches neither file nor game. The
    // check also guarantees that number holds a value where it is dereferenced below.
    if (!args.text && !number) {
        PrintError("VALUE must be a number (or a text with --text)");
        return kUsage;
    }
    const FieldValue value = args.text ? FieldValue(std::u16string_view(text)) : FieldValue(*number);
    CommandSource source;
    if (const int failed = source.Open(options, args.file); failed != kDone) return failed;
    // Any result but 1 counts as a refusal, and the return skips the save, so nothing is stored.
    if (source.Data().SetFieldValue(args.table, args.index, args.field, value) != 1) {
        PrintError("the field refused the value");
        return kRefused;
    }
    // Up to here the change exists only in the image; Save is what carries it to the file or the
    // game.
    return source.Save(args.out);
}

}  // namespace tavrin::cli
