/*
 * Checks how editor settings are taken from an ini text, written back into it, and where the
 * settings file is placed. Read fills a default EditorSettings from a literal, so a missing or
 * refused key shows up as the default value. Text turns a document back into its bytes, which lets
 * the writing test compare whole lines, including those the settings do not own. The character set
 * override is read straight from the document, apart from the settings, and only the folder test
 * creates anything on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "editorfiles/EditorSettings.h"
#include "support/TempFolder.h"

using namespace tavrin;

namespace {

// Views the characters as bytes without copying them here, so text has to stay alive until the
// call returns.
ProfileDocument Parse(std::string_view text) {
    return ProfileDocument::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

EditorSettings Read(std::string_view text) {
    // Starts from the defaults because ReadEditorSettings leaves a field alone when its key is
    // missing or its value is not allowed.
    EditorSettings settings;
    ReadEditorSettings(Parse(text), settings);
    return settings;
}

std::string Text(const ProfileDocument& doc) {
    const std::vector<uint8_t> bytes = doc.Serialize();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(EditorSettingsTest, MissingKeysKeepTheDefaults) {
    const EditorSettings settings = Read("");
    EXPECT_EQ(settings.gamePath, u"");
    EXPECT_EQ(settings.defSaveCharSet, 1u);
    EXPECT_TRUE(settings.isCheckHeaderLen);
    EXPECT_FALSE(settings.isTopMost);
    EXPECT_EQ(settings.textBoxEditMode, 0u);
}

TEST(EditorSettingsTest, OnlyAllowedValuesAreTaken) {
    struct Case {
        const char* key;
        const char* value;
        uint32_t defSaveCharSet;
        bool isCheckHeaderLen;
        bool isTopMost;
        uint32_t textBoxEditMode;
    };
    // Each row sets one key and states all four fields, so a value that leaks into another field
    // is caught too. DefSaveCharSet takes 1 to 3: "2 ;comment" gives 2 from its leading digit,
    // while "text" reads as 0 and leaves the default 1.
    const Case cases[] = {
        {"DefSaveCharSet", "2 ;comment", 2, true, false, 0},
        {"DefSaveCharSet", "3", 3, true, false, 0},
        {"DefSaveCharSet", "0", 1, true, false, 0},
        {"DefSaveCharSet", "4", 1, true, false, 0},
        {"DefSaveCharSet", "text", 1, true, false, 0},
        {"IsCheckHeaderLen", "0", 1, false, false, 0},
        {"IsCheckHeaderLen", "2", 1, true, false, 0},
        {"IsTopMost", "1", 1, true, true, 0},
        {"IsTopMost", "2", 1, true, false, 0},
        {"IsTopMost", "yes", 1, true, false, 0},  // reads as 0
        {"TextBoxEditMode", "2", 1, true, false, 2},
        {"TextBoxEditMode", "3", 1, true, false, 0},
        {"TextBoxEditMode", "-1", 1, true, false, 0},  // read unsigned: refused
    };
    for (const Case& c : cases) {
        const EditorSettings settings = Read(std::string("[EditorOption]\n") + c.key + "=" + c.value + "\n");
        EXPECT_EQ(settings.defSaveCharSet, c.defSaveCharSet) << c.key << "=" << c.value;
        EXPECT_EQ(settings.isCheckHeaderLen, c.isCheckHeaderLen) << c.key << "=" << c.value;
        EXPECT_EQ(settings.isTopMost, c.isTopMost) << c.key << "=" << c.value;
        EXPECT_EQ(settings.textBoxEditMode, c.textBoxEditMode) << c.key << "=" << c.value;
    }
}

TEST(EditorSettingsTest, GamePathEndsInASeparator) {
    struct Case {
        std::string stored;
        std::u16string read;
    };
    // The separator of the platform the test runs on. It is expected only for the path with
    // forward slashes; the path with backslashes gets a backslash on any platform.
    const std::u16string native(1, static_cast<char16_t>(std::filesystem::path::preferred_separator));
    const Case cases[] = {
        {"C:\\Games\\Tavrin", u"C:\\Games\\Tavrin\\"},
        {"C:\\Games\\Tavrin\\", u"C:\\Games\\Tavrin\\"},
        {"/opt/tavrin/", u"/opt/tavrin/"},
        {"/opt/tavrin", u"/opt/tavrin" + native},
        {"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read("[Config]\nGamePath=" + c.stored + "\n").gamePath, c.read) << c.stored;
    }
    // The buffer holds 259 characters; the separator comes after them.
    const std::string longPath = "C:\\" + std::string(300, 'a');
    // The stored path has 3 + 300 = 303 characters. It is cut to 259 and the separator makes 260,
    // so the limit applies before the separator is added.
    const std::u16string read = Read("[Config]\nGamePath=" + longPath + "\n").gamePath;
    EXPECT_EQ(read.size(), 260u);
    EXPECT_EQ(read.back(), u'\\');
    // A character outside the BMP that the cut would halve goes whole.
    const std::string halved = "C:\\" + std::string(255, 'a') + "\xF0\x9F\x8E\xB2tail";
    // "C:\" and 255 letters fill 258 units, and the next character needs two UTF-16 units, 259 and
    // 260. Only one would fit, so neither is kept and the separator becomes unit 259.
    const std::u16string cut = Read("[Config]\nGamePath=" + halved + "\n").gamePath;
    EXPECT_EQ(cut, u"C:\\" + std::u16string(255, u'a') + u"\\");
}

TEST(EditorSettingsTest, WrittenFormsReadBack) {
    // IsTopMost=2 is not an allowed value, so it reads as false and is written back as 0. CharSet
    // is not one of the settings written and must come through untouched.
    ProfileDocument doc = Parse("[Config]\nCharSet=1\nGamePath=D:\\Game\n[EditorOption]\nIsTopMost=2\n");
    EditorSettings settings;
    ReadEditorSettings(doc, settings);
    settings.defSaveCharSet = 2;
    settings.textBoxEditMode = 1;
    WriteEditorSettings(doc, settings);
    // Keys already present are rewritten in place, and missing ones are added at the end of their
    // section. The game path now carries the separator that reading gave it.
    EXPECT_EQ(Text(doc),
              "[Config]\nCharSet=1\nGamePath=D:\\Game\\\n"
              "[EditorOption]\nIsTopMost=0\n"
              "DefSaveCharSet=2 ;剧本和存档的默认语言 1表示中文版，2表示日文版\n"
              "IsCheckHeaderLen=1\nTextBoxEditMode=1\n");

    EditorSettings again;
    ReadEditorSettings(doc, again);
    // The trailing comment written after DefSaveCharSet must not disturb the number when it is
    // read again.
    EXPECT_EQ(again.defSaveCharSet, 2u);
    EXPECT_EQ(again.textBoxEditMode, 1u);
    EXPECT_EQ(again.gamePath, u"D:\\Game\\");
    EXPECT_EQ(ReadCharSetOverride(doc), 1);
}

TEST(EditorSettingsTest, CharSetOverride) {
    // Unlike the settings, the override is returned without a range check: 7 and -1 come back as
    // stored. A CharSet key outside [Config] does not count.
    EXPECT_EQ(ReadCharSetOverride(Parse("")), kNoCharSetOverride);
    EXPECT_EQ(ReadCharSetOverride(Parse("[Config]\nCharSet=4\n")), 4);
    EXPECT_EQ(ReadCharSetOverride(Parse("[Config]\nCharSet=7\n")), 7);
    EXPECT_EQ(ReadCharSetOverride(Parse("[Config]\nCharSet=-1\n")), -1);
    EXPECT_EQ(ReadCharSetOverride(Parse("[EditorOption]\nCharSet=2\n")), kNoCharSetOverride);
}

TEST(EditorSettingsTest, SettingsFileGoesWhereItCanBeWritten) {
    const tavrin::test::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    const std::filesystem::path config = folder / "config";
    EXPECT_TRUE(IsFolderWritable(folder));
    EXPECT_EQ(SettingsFilePath(folder, config), folder / "TavrinEditor.ini");
    // Testing for write access must leave nothing behind, so the folder has to be empty again
    // after both calls.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 0);  // the probe is gone

    EXPECT_FALSE(IsFolderWritable(folder / "missing"));
    EXPECT_EQ(SettingsFilePath(folder / "missing", config), config / "TavrinEditor.ini");
    // An empty program folder falls back to the config folder, just as one that does not exist.
    EXPECT_EQ(SettingsFilePath({}, config), config / "TavrinEditor.ini");
}
