// Texts of the change-set commands: window captions, file filters, progress and the reasons
// why a change, a patch file or a spreadsheet was refused.
#pragma once

#include <span>

#include "app/view/UserPrompts.h"
#include "changeset/ApplyChanges.h"
#include "changeset/PatchFile.h"
#include "changeset/TableEdits.h"
#include "ui/logic/UiText.h"

namespace tavrin::app {

inline constexpr UiText kCompareCaption = TAVRIN_TR_NOOP("ChangeSet", "比较");
inline constexpr UiText kPatchPreviewCaption = TAVRIN_TR_NOOP("ChangeSet", "应用补丁");
inline constexpr UiText kTableImportCaption = TAVRIN_TR_NOOP("ChangeSet", "导入表格");
inline constexpr UiText kComparingProgress = TAVRIN_TR_NOOP("ChangeSet", "正在比较数据...");
inline constexpr UiText kExportingProgress = TAVRIN_TR_NOOP("ChangeSet", "正在导出当前页...");

inline constexpr char kPatchSuffix[] = "json";
inline constexpr char kCsvSuffix[] = "csv";

std::span<const FileFilter> PatchFileFilters();
// CSV first, then JSON.
std::span<const FileFilter> TableFileFilters();

UiText RefusalReasonText(changeset::RefusalReason reason);
UiText PatchErrorText(changeset::PatchError error);
UiText TableEditsErrorText(changeset::TableEditsError error);

}  // namespace tavrin::app
