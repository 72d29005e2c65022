// The journal's entries as the interface words them.
#pragma once

#include <QString>

#include "ui/logic/UiText.h"
#include "journal/EditFacts.h"

namespace tavrin::app {

// "修改 23 名武将: 武勇 +5" and the like.
QString JournalEntryText(const journal::EditFacts& facts);

// The history's first point, before any entry.
inline constexpr UiText kJournalStart = TAVRIN_TR_NOOP("Journal", "载入时的数据");
// After the entry at the last save.
inline constexpr UiText kJournalSavedMark = TAVRIN_TR_NOOP("Journal", "（已保存）");
inline constexpr UiText kHistoryCaption = TAVRIN_TR_NOOP("Journal", "编辑历史");
inline constexpr UiText kEditToolBarCaption = TAVRIN_TR_NOOP("Journal", "编辑");

}  // namespace tavrin::app
