// The settings file reader on arbitrary files. The settings read from any file, written back into
// it, read the same from the saved bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "editorfiles/EditorSettings.h"
#include "editorfiles/ProfileFile.h"

namespace {

using namespace tavrin;

// Compares field by field; a setting added to EditorSettings has to be added here too, or its loss
// on the way through the file goes unnoticed.
bool SameSettings(const EditorSettings& a, const EditorSettings& b) {
    return a.gamePath == b.gamePath && a.defSaveCharSet == b.defSaveCharSet &&
           a.isCheckHeaderLen == b.isCheckHeaderLen && a.isTopMost == b.isTopMost &&
           a.textBoxEditMode == b.textBoxEditMode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProfileDocument document = ProfileDocument::Parse(std::span<const uint8_t>(data, size));
    // The result is dropped: the call only has to get through any document without a crash.
    ReadCharSetOverride(document);
    EditorSettings settings;
    ReadEditorSettings(document, settings);
    // Whatever number or text the file holds, reading must leave both values in range.
    FUZZ_CHECK(settings.defSaveCharSet >= 1 && settings.defSaveCharSet <= 3);
    FUZZ_CHECK(settings.textBoxEditMode <= kEditModeSubtract);

    // Writes into the parsed document, not a new one, so the rest of the input also passes through
    // Serialize and the second Parse.
    WriteEditorSettings(document, settings);
    const std::vector<uint8_t> saved = document.Serialize();
    const ProfileDocument reread = ProfileDocument::Parse(saved);
    // Catches a changed encoding even when the settings themselves still read the same.
    FUZZ_CHECK(reread.FileEncoding() == document.FileEncoding());
    EditorSettings again;
    ReadEditorSettings(reread, again);
    FUZZ_CHECK(SameSettings(again, settings));
    return 0;
}
