/*
 * Supplies the change-set commands with their file filters and with the wording for each refusal
 * and error code. The filter functions return views of constant arrays, which stay valid for the
 * whole run. The text functions map each listed code with a switch and fall back to an empty text
 * for a value outside it.
 */
#include "app/view/ChangeSetTexts.h"

namespace tavrin::app {

namespace {

constexpr FileFilter kPatchFilters[] = {
    {TAVRIN_TR_NOOP("ChangeSet", "补丁文件(*.json)"), "*.json"},
};

// The order matters: IsJsonFile takes filter 2 as JSON when a name has no extension, and the
// dialogs open with filter 1, the CSV one.
constexpr FileFilter kTableFilters[] = {
    {TAVRIN_TR_NOOP("ChangeSet", "CSV 表格(*.csv)"), "*.csv", "csv"},
    {TAVRIN_TR_NOOP("ChangeSet", "JSON 表格(*.json)"), "*.json", "json"},
};

}  // namespace

std::span<const FileFilter> PatchFileFilters() { return kPatchFilters; }

std::span<const FileFilter> TableFileFilters() { return kTableFilters; }

// RefusalLines puts this text on a line of its own below the change it explains.
UiText RefusalReasonText(changeset::RefusalReason reason) {
    switch (reason) {
        case changeset::RefusalReason::Stale:
            return TAVRIN_TR_NOOP("ChangeSet", "当前数据已不是修改前的值");
        case changeset::RefusalReason::DoesNotFit:
            return TAVRIN_TR_NOOP("ChangeSet", "文字无法用数据的游戏语言写入，或超出了栏位的长度");
        case changeset::RefusalReason::RulesRefused:
            return TAVRIN_TR_NOOP("ChangeSet", "该栏位不接受这个值");
        case changeset::RefusalReason::NotFollowed:
            return TAVRIN_TR_NOOP("ChangeSet", "该栏位不能直接修改，其它修改之后也没有显示新的值");
    }
    return {};
}

UiText PatchErrorText(changeset::PatchError error) {
    switch (error) {
        // No error has no text; callers test for None before they ask.
        case changeset::PatchError::None: return {};
        case changeset::PatchError::NotJson: return TAVRIN_TR_NOOP("ChangeSet", "这不是 JSON 文件。");
        case changeset::PatchError::NotAPatch:
            return TAVRIN_TR_NOOP("ChangeSet", "这不是补丁文件（没有版本或修改列表）。");
        case changeset::PatchError::UnknownVersion:
            return TAVRIN_TR_NOOP("ChangeSet", "补丁文件的版本不受支持。");
        case changeset::PatchError::BadChange:
            return TAVRIN_TR_NOOP("ChangeSet", "补丁中有一项修改缺少内容，或指向不存在的栏位。");
    }
    return {};
}

UiText TableEditsErrorText(changeset::TableEditsError error) {
    switch (error) {
        case changeset::TableEditsError::None: return {};
        case changeset::TableEditsError::NoHeader: return TAVRIN_TR_NOOP("ChangeSet", "表格没有标题行。");
        case changeset::TableEditsError::NoIndexColumn:
            return TAVRIN_TR_NOOP("ChangeSet", "表格没有“index”栏。");
        case changeset::TableEditsError::UnknownColumn:
            // Ends with a colon because OnImportTable adds the name of the column on the next
            // line.
            return TAVRIN_TR_NOOP("ChangeSet", "表格的这一栏不是当前页的栏位:");
        case changeset::TableEditsError::NotATableJson:
            return TAVRIN_TR_NOOP("ChangeSet", "这不是导出的表格 JSON 文件（没有栏位和记录）。");
        case changeset::TableEditsError::UnclosedQuote:
            return TAVRIN_TR_NOOP("ChangeSet", "表格中有未结束的引号。");
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

}  // namespace tavrin::app
