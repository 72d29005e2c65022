/*
 * Checks that a change set survives being written as a patch and read again, and that a malformed
 * patch is refused with the error that fits it. The bad documents run from broken JSON, through a
 * wrong outer shape or version, to single changes that cannot be taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "changeset/PatchFile.h"
#include "database/TableId.h"
#include "database/layouts/PeopleLayout.h"

using namespace tavrin;
using namespace tavrin::changeset;

namespace {

// The first change has 3 as both old and new number and differs in its texts alone. The second has
// a negative number and a text with quotes, a comma and a line break, which JSON has to escape.
TEST(PatchFile, ReadsBackWhatItWrites) {
    const ChangeSet changes = {{kGeneral, 3, GeneralField::GivenName, 3, 3, u"旧名", u"新名"},
                               {kItem, 2, ItemField::Grade, -1, 7, u"", u"\"7\",\n"}};
    const PatchRead read = ReadPatch(WritePatch(changes));
    EXPECT_EQ(read.error, PatchError::None);
    EXPECT_EQ(read.changes, changes);
}

TEST(PatchFile, ChangeJsonNamesTableAndCaption) {
    const nlohmann::ordered_json json = ChangeJson({kGeneral, 3, GeneralField::Leadership, 50, 60, u"50", u"60"});
    EXPECT_EQ(json["table"], "General");
    EXPECT_EQ(json["table_id"], kGeneral);
    EXPECT_EQ(json["caption"], "統率");
    EXPECT_EQ(json["from_text"], "50");
}

struct BadPatch {
    const char* name;
    const char* document;
    PatchError error;
};

class BadPatchTest : public ::testing::TestWithParam<BadPatch> {};

// No changes may be handed back along with an error.
TEST_P(BadPatchTest, IsRefusedWithItsError) {
    const PatchRead read = ReadPatch(GetParam().document);
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_TRUE(read.changes.empty());
}

// A complete change with its seven members, to stand before a bad one.
constexpr char kGood[] = R"({"table_id":5,"index":3,"field":1,"from":0,"to":0,"from_text":"","to_text":""})";

// The later cases are complete changes with one thing wrong, such as a number for from_text or
// field 999, so nothing else can cause the error.
INSTANTIATE_TEST_SUITE_P(
    Documents, BadPatchTest,
    ::testing::Values(
        BadPatch{"not_json", "{\"version\":1,", PatchError::NotJson},
        BadPatch{"no_version", R"({"changes":[]})", PatchError::NotAPatch},
        BadPatch{"no_changes", R"({"version":1})", PatchError::NotAPatch},
        BadPatch{"array", "[]", PatchError::NotAPatch},
        BadPatch{"future_version", R"({"version":2,"changes":[]})", PatchError::UnknownVersion},
        BadPatch{"missing_member", R"({"version":1,"changes":[{"table_id":5,"index":3}]})", PatchError::BadChange},
        BadPatch{"text_as_number",
                 R"({"version":1,"changes":[{"table_id":5,"index":3,"field":1,"from":0,"to":0,"from_text":1,"to_text":""}]})",
                 PatchError::BadChange},
        BadPatch{"no_such_field",
                 R"({"version":1,"changes":[{"table_id":5,"index":3,"field":999,"from":0,"to":0,"from_text":"","to_text":""}]})",
                 PatchError::BadChange},
        BadPatch{"table_without_page",
                 R"({"version":1,"changes":[{"table_id":20,"index":0,"field":0,"from":0,"to":0,"from_text":"","to_text":""}]})",
                 PatchError::BadChange}),
    [](const auto& info) { return std::string(info.param.name); });

// The position counts from zero: two good changes take 0 and 1, so the empty object is number 2.
TEST(PatchFile, BadChangeTellsItsPosition) {
    const std::string document = std::string(R"({"version":1,"changes":[)") + kGood + "," + kGood + ",{}]}";
    const PatchRead read = ReadPatch(document);
    EXPECT_EQ(read.error, PatchError::BadChange);
    EXPECT_EQ(read.badChange, 2u);
}

}  // namespace
