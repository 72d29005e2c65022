// Settings writes that fail part-way: the previous settings file keeps every byte and the write
// answers false.
#include <gtest/gtest.h>

#include "support/ReplaceSaveFaultSuite.h"
#include "editorfiles/EditorSettings.h"
#include "editorfiles/ProfileFile.h"

namespace {

using namespace savefaults;
using namespace tavrin;
namespace fs = std::filesystem;

// Starts from an empty document, so the file content depends on the given settings alone and not
// on what is already at the path.
ProfileDocument SettingsDocument(const EditorSettings& settings) {
    ProfileDocument document;
    WriteEditorSettings(document, settings);
    return document;
}

EditorSettings PreviousSettings() {
    EditorSettings settings;
    settings.gamePath = u"/games/tavrin/";
    return settings;
}

// Differs from the previous settings in path, character set and topmost flag, so a file that was
// replaced or partly written cannot match the old bytes.
EditorSettings NextSettings() {
    EditorSettings settings;
    settings.gamePath = u"/other/place/";
    settings.defSaveCharSet = 2;
    settings.isTopMost = true;
    return settings;
}

const SavePath kSavePaths[] = {
    {"SettingsFile", kSettingsFileName,
     [](const fs::path& file) { ASSERT_TRUE(SaveProfile(file, SettingsDocument(PreviousSettings()))); },
     [](const fs::path& file, tavrin::TempWriter write) {
         // SaveProfile answers only true or false, so there is no third result here. The write
         // function passed in is where the suite brings in its failure.
         return SaveProfile(file, SettingsDocument(NextSettings()), write) ? 1 : 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Saves, ReplaceSaveFault, ::testing::ValuesIn(kSavePaths), SavePathName);

}  // namespace
