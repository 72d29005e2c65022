/*
 * Moves settings between an EditorSettings value and a ProfileDocument, and picks the folder for
 * the settings file. Reading treats the values already in the struct as defaults: a missing key or
 * a number out of range leaves its field alone, so a caller can preset the struct.
 * ReadEditorSettings and WriteEditorSettings cover the same keys, while the "CharSet" override is
 * read on its own and not written here. Loading and saving the document itself is left to the
 * caller.
 */
#include "editorfiles/EditorSettings.h"

#include <fstream>
#include <random>
#include <system_error>

#include "database/Versions.h"

namespace tavrin {
namespace {

constexpr char kConfigSection[] = "Config";
constexpr char kOptionSection[] = "EditorOption";

// "GamePath" is read into a buffer of 260 units, terminator included.
constexpr size_t kGamePathUnits = 259;

// Written after the number of "DefSaveCharSet"; the profile reader stops at the blank.
constexpr char16_t kDefSaveCharSetComment[] = u" ;剧本和存档的默认语言 1表示中文版，2表示日文版";

// Cuts text to at most `units`, never between the two halves of a surrogate pair.
void CutToUnits(std::u16string& text, size_t units) {
    if (text.size() <= units) return;
    // The last unit kept may be the first half of a pair whose second half is cut off; then it
    // goes too. With a limit of 259 and a pair at indexes 258 and 259, 258 units remain.
    const bool splitsPair = units > 0 && text[units - 1] >= 0xD800 && text[units - 1] < 0xDC00;
    text.resize(splitsPair ? units - 1 : units);
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// A path written the Windows way keeps its backslashes; any other takes the platform's separator.
char16_t SeparatorFor(std::u16string_view path) {
    if (path.find(u'\\') != std::u16string_view::npos) return u'\\';
    return static_cast<char16_t>(std::filesystem::path::preferred_separator);
}

std::u16string Number(uint32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

int32_t ReadCharSetOverride(const ProfileDocument& doc) {
    // GetInt answers unsigned, so the default -1 comes back as 4294967295 and the cast turns it
    // into -1 again.
    return static_cast<int32_t>(doc.GetInt(kConfigSection, "CharSet", kNoCharSetOverride));
}

uint32_t ScenarioFileLanguage(uint32_t defSaveCharSet) {
    // Any value but the Japanese one, 3 included, counts as Chinese.
    return defSaveCharSet == kLanguageJapanese ? kLanguageJapanese : kLanguageChinese;
}

void ReadEditorSettings(const ProfileDocument& doc, EditorSettings& settings) {
    if (std::optional<std::u16string> path = doc.GetString(kConfigSection, "GamePath")) {
        // The cut comes before the separator is added, so a path of 259 units without one ends up
        // with 260. An empty path stays empty; a lone separator would name the root folder.
        CutToUnits(*path, kGamePathUnits);
        if (!path->empty() && !IsSeparator(path->back())) path->push_back(SeparatorFor(*path));
        settings.gamePath = std::move(*path);
    }

    const uint32_t charSet = doc.GetInt(kOptionSection, "DefSaveCharSet", static_cast<int32_t>(settings.defSaveCharSet));
    // The value is unsigned, so "-1" reads as 4294967295 and fails the upper bound. The checks
    // below need no test for negatives for the same reason.
    if (charSet >= 1 && charSet <= 3) settings.defSaveCharSet = charSet;

    const uint32_t checkHeader = doc.GetInt(kOptionSection, "IsCheckHeaderLen", settings.isCheckHeaderLen ? 1 : 0);
    if (checkHeader <= 1) settings.isCheckHeaderLen = checkHeader == 1;

    const uint32_t topMost = doc.GetInt(kOptionSection, "IsTopMost", settings.isTopMost ? 1 : 0);
    if (topMost <= 1) settings.isTopMost = topMost == 1;

    const uint32_t editMode = doc.GetInt(kOptionSection, "TextBoxEditMode", static_cast<int32_t>(settings.textBoxEditMode));
    if (editMode <= kEditModeSubtract) settings.textBoxEditMode = editMode;
}

void WriteEditorSettings(ProfileDocument& doc, const EditorSettings& settings) {
    // A folder name may begin or end with characters the profile reader strips, so the path is
    // written in the exact form.
    doc.SetExactString(kConfigSection, "GamePath", settings.gamePath);
    doc.SetString(kOptionSection, "DefSaveCharSet", Number(settings.defSaveCharSet) + kDefSaveCharSetComment);
    doc.SetString(kOptionSection, "IsCheckHeaderLen", Number(settings.isCheckHeaderLen ? 1 : 0));
    doc.SetString(kOptionSection, "IsTopMost", Number(settings.isTopMost ? 1 : 0));
    doc.SetString(kOptionSection, "TextBoxEditMode", Number(settings.textBoxEditMode));
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& executableDirectory,
                                       const std::filesystem::path& userConfigDirectory) {
    if (!executableDirectory.empty() && IsFolderWritable(executableDirectory)) {
        return executableDirectory / kSettingsFileName;
    }
    return userConfigDirectory / kSettingsFileName;
}

bool IsFolderWritable(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error_code overloads report a missing or unreachable folder as false instead of
    // throwing.
    if (!std::filesystem::is_directory(folder, ec)) return false;
    std::random_device random;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::filesystem::path probe = folder / (".TavrinEditor-" + std::to_string(random()) + ".tmp");
        // Opening an existing file for output would empty it, so a name already taken is passed
        // over for another random one, up to four tries.
        if (std::filesystem::exists(probe, ec)) continue;
        bool created = false;
        {
            std::ofstream out(probe, std::ios::binary);
            created = out.is_open();
        }
        // The inner scope has closed the stream by now; Windows doesn't normally delete a file
        // that is still open.
        if (created) std::filesystem::remove(probe, ec);
        // The first free name decides; a failed creation is not tried again.
        return created;
    }
    return false;
}

}  // namespace tavrin
