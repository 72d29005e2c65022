/*
 * Builds the contents of the status bar panes as values: a translatable text with a number, a
 * literal string, or blank. The functions keep the text untranslated, and equality compares these
 * parts, so two contents can be compared without translating them.
 */
#include "app/view/StatusTexts.h"

#include <cstring>

#include "datafiles/ScenarioFormat.h"

namespace tavrin::app {
namespace {

constexpr UiText kVersionNames[] = {
    TAVRIN_TR_NOOP("Version", "云岚日文试玩版"),   TAVRIN_TR_NOOP("Version", "云岚日文1.0版"),
    TAVRIN_TR_NOOP("Version", "云岚日文1.01版"),   TAVRIN_TR_NOOP("Version", "云岚日文1.02版"),
    TAVRIN_TR_NOOP("Version", "云岚中文1.0版"),    TAVRIN_TR_NOOP("Version", "云岚日文PK1.0版"),
    TAVRIN_TR_NOOP("Version", "云岚日文PK1.02版"), TAVRIN_TR_NOOP("Version", "云岚日文PK1.12版"),
    TAVRIN_TR_NOOP("Version", "云岚中文PK1.0版"),  TAVRIN_TR_NOOP("Version", "云岚中文PK1.01版"),
};

constexpr UiText kSelectedRows = TAVRIN_TR_NOOP("Status", "共有%d项被选择");
constexpr UiText kScenarioFile = TAVRIN_TR_NOOP("Status", "云岚剧本文件");
constexpr UiText kExpansionScenarioFile = TAVRIN_TR_NOOP("Status", "云岚PK剧本文件");

bool SameText(const UiText& a, const UiText& b) {
    // Blank texts are settled first, so strcmp sees only non-empty ones; two blanks are equal.
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() == b.IsEmpty();
    // Compares characters, since equal literals may have different addresses.
    return std::strcmp(a.context, b.context) == 0 && std::strcmp(a.source, b.source) == 0;
}

}  // namespace

bool StatusText::operator==(const StatusText& other) const {
    return SameText(text, other.text) && number == other.number && literal == other.literal;
}

// The "%d" stays in the text: a count of 3 is stored beside it as number 3.
StatusText SelectedRowsText(uint32_t count) { return {kSelectedRows, static_cast<int32_t>(count), {}}; }

StatusText VersionNameText(uint32_t version) {
    // Ten names allow indices 0 to 9; 10 gives a blank.
    if (version >= std::size(kVersionNames)) return {};
    return {kVersionNames[version], 0, {}};
}

StatusText FileKindText(uint32_t kind) {
    if (kind == scenario::kBaseScenario) return {kScenarioFile, 0, {}};
    if (kind == scenario::kExpansionScenario) return {kExpansionScenarioFile, 0, {}};
    return {};
}

StatusText LiteralText(std::u16string text) { return {{}, 0, std::move(text)}; }

std::span<const UiText> VersionNames() { return kVersionNames; }

}  // namespace tavrin::app
