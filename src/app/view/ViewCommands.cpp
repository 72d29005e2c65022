// The command table of the main view: every command of the menus and accelerators with the
// rule that enables it, its check mark and its handler. A command without a handler stays
// greyed until one is added here.
#include "app/view/CommandIds.h"
#include "app/view/GameEditorView.h"

namespace tavrin::app {

// Gives the view one row per command, so enabling, check mark and handler are decided in a single
// place. Rows may share a handler and then differ by their command identifier: OnShowPage serves
// 21 page commands, OnEditDialog five, and OnFindNext both search directions. A shared handler
// therefore depends on the identifier to know which action was asked for, and a new page command
// needs its meaning there as well as a row here. Being a member function, it can name the view's
// handlers and nested types even where they are not public.
std::span<const CGameEditorView::CommandRow> CGameEditorView::CommandTable() {
    using V = CGameEditorView;
    using E = EnableRule;
    using C = CheckRule;
    // The rule belongs to the row, not to the handler. The page commands show this: 18 of them
    // need HasData, while kCmdPageOtherForce needs FileMode, kCmdPageMapTile ScenarioFile and
    // kCmdPageCulture Expansion, all with the same handler. Commands that act as a group, such as
    // the three edit modes, share a handler but have a check rule each, so each can show its own
    // mark. Where the handler is nullptr, the rule Always does not make the command available;
    // choose a fitting rule when adding the handler, because from then on the rule decides.
    static constexpr CommandRow kTable[] = {
        {kCmdAttach, E::Always, C::None, &V::OnAttach},
        {kCmdDetach, E::Always, C::None, &V::OnDetach},
        {kCmdReattach, E::Always, C::None, &V::OnReattach},
        {kCmdOpen, E::Always, C::None, &V::OnOpen},
        {kCmdReturnToMemory, E::FileModeGameOpen, C::None, &V::OnReturnToMemory},
        {kCmdSave, E::UnsavedChanges, C::None, &V::OnSave},
        {kCmdSaveAs, E::FileMode, C::None, &V::OnSaveAs},
        {kCmdExit, E::Always, C::None, &V::OnExit},

        {kCmdPageGlobalInfo, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageForce, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageCorps, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageBase, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageDistrict, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageGeneral, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageRename, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageItem, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageRegion, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageCastleType, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageOffice, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageProvince, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageCourtRank, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageFacility, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageTroopType, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageTactic, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageTechnology, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageBuilding, E::HasData, C::None, &V::OnShowPage},
        {kCmdPageOtherForce, E::FileMode, C::None, &V::OnShowPage},
        {kCmdPageMapTile, E::ScenarioFile, C::None, &V::OnShowPage},
        {kCmdPageCulture, E::Expansion, C::None, &V::OnShowPage},

        {kCmdCopyList, E::RowsSelected, C::None, &V::OnCopyList},
        {kCmdRefresh, E::PageShownUnchanged, C::None, &V::OnRefresh},
        {kCmdReload, E::HasData, C::None, &V::OnReload},
        {kCmdSelectAll, E::PageShown, C::None, &V::OnSelectAll},
        {kCmdInvertSelection, E::PageShown, C::None, &V::OnInvertSelection},
        {kCmdClearSelection, E::PageShown, C::None, &V::OnClearSelection},

        {kCmdLanguageChinese, E::Always, C::LanguageChinese, &V::OnDefaultLanguage},
        {kCmdLanguageJapanese, E::Always, C::LanguageJapanese, &V::OnDefaultLanguage},
        {kCmdEditModeSet, E::Always, C::EditModeSet, &V::OnEditMode},
        {kCmdEditModeAdd, E::Always, C::EditModeAdd, &V::OnEditMode},
        {kCmdEditModeSubtract, E::Always, C::EditModeSubtract, &V::OnEditMode},
        {kCmdIgnoreHeaderLength, E::Always, C::IgnoreHeaderLength, &V::OnIgnoreHeaderLength},
        {kCmdTopMost, E::Always, C::TopMost, &V::OnTopMost},
        {kCmdStatusBar, E::Always, C::StatusBar, &V::OnStatusBar},
        {kCmdAbout, E::Always, C::None, &V::OnAbout},

        // The editing commands, the dialogs and the help texts.
        {kCmdChooseColumns, E::PageShown, C::None, &V::OnChooseColumns},
        {kCmdSaveColumnOrder, E::Always, C::None, &V::OnSaveColumnOrder},
        {kCmdRestoreColumns, E::Always, C::None, &V::OnRestoreColumns},
        {kCmdFind, E::PageShown, C::None, &V::OnFind},
        {kCmdEditSelection, E::DataRowsSelected, C::None, &V::OnEditDialog},
        {kCmdForceRelations, E::FileMode, C::None, &V::OnEditDialog},
        {kCmdPersonRelations, E::DataRowsSelected, C::None, &V::OnEditDialog},
        {kCmdForceTechnologies, E::HasData, C::None, &V::OnEditDialog},
        {kCmdForceCultures, E::Expansion, C::None, &V::OnEditDialog},
        {kCmdMaximiseAbilities, E::DataRowsSelected, C::None, &V::OnMaximiseAbilities},
        {kCmdAffiliation, E::FileMode, C::None, &V::OnAffiliation},
        {kCmdAddCorps, E::FileMode, C::None, &V::OnAddCorps},
        {kCmdDeleteCorps, E::FileMode, C::None, &V::OnDeleteCorps},
        {kCmdAddBuilding, E::FileMode, C::None, &V::OnAddBuilding},
        {kCmdDeleteBuilding, E::FileMode, C::None, &V::OnDeleteBuilding},
        {kCmdImportScenario, E::ScenarioFile, C::None, &V::OnImportScenario},
        {kCmdGameParameters, E::Always, C::None, &V::OnGameParameters},
        {kCmdHelpIntroduction, E::Always, C::None, &V::OnHelpText},
        {kCmdHelpHistory, E::Always, C::None, &V::OnHelpText},
        {kCmdHelpFaq, E::Always, C::None, &V::OnHelpText},
        {kCmdUndo, E::CanUndo, C::None, &V::OnUndo},
        {kCmdRedo, E::CanRedo, C::None, &V::OnRedo},
        {kCmdHistoryPanel, E::Always, C::HistoryPanel, &V::OnHistoryPanel},
        {kCmdMapWindow, E::Always, C::MapWindow, &V::OnMapWindow},
        {kCmdChangedRowsOnly, E::PageShown, C::ChangedRowsOnly, &V::OnChangedRowsOnly},
        {kCmdFindNext, E::PageShown, C::None, &V::OnFindNext},
        {kCmdFindPrevious, E::PageShown, C::None, &V::OnFindNext},
        {kCmdFocusFilter, E::PageShown, C::None, &V::OnFocusFilter},
        {kCmdCompare, E::Always, C::None, &V::OnCompare},
        {kCmdApplyPatch, E::HasData, C::None, &V::OnApplyPatch},
        {kCmdPatchFromJournal, E::UnsavedChanges, C::None, &V::OnPatchFromJournal},
        {kCmdExportPage, E::PageShown, C::None, &V::OnExportPage},
        {kCmdImportTable, E::PageShown, C::None, &V::OnImportTable},

        // No operation stands behind these.
        {kCmdJapaneseToChinese, E::Always, C::None, nullptr},
        {kCmdChineseToJapanese, E::Always, C::None, nullptr},
        {kCmdPatchLoad, E::Always, C::None, nullptr},
        {kCmdPatchSave, E::Always, C::None, nullptr},
        {kCmdPatchSettings, E::Always, C::None, nullptr},
        {kCmdMaximiseTactics, E::Always, C::None, nullptr},
        {kCmdAddForce, E::Always, C::None, nullptr},
        {kCmdDeleteForce, E::Always, C::None, nullptr},
    };
    // The span refers to the table without copying it. That works because the table is static: it
    // outlives the call, whereas a plain local array would leave the caller with a dangling span.
    // The length is taken from the array type, so adding or removing a row needs no count to be
    // updated. The handler of a row can be null, so code that walks the span has to test it before
    // calling through it. The rows are constant; state that changes, such as whether a mark is
    // shown, has to be kept elsewhere.
    return kTable;
}

}  // namespace tavrin::app
