// The command table of the main view: every command of the menus and accelerators with the
// rule that enables it, its check mark and its handler. A command without a handler stays
// greyed until one is added here.
#include "app/CommandIds.h"
#include "app/GameEditorView.h"

namespace tavrin::app {

// Returns the whole table as a read-only view. A row gives the command id, the rule that enables
// it, the rule for its check mark and the handler. The kCmdSave row, for example, names
// E::UnsavedChanges, C::None and OnSave: it is available only with unsaved changes, carries no
// check mark and runs OnSave. The rules are plain enumerators, so the table itself decides
// nothing; whoever reads it has to evaluate them against the view's present state.
std::span<const CGameEditorView::CommandRow> CGameEditorView::CommandTable() {
    using V = CGameEditorView;
    using E = EnableRule;
    using C = CheckRule;
    // The page commands all share OnShowPage, the two languages OnDefaultLanguage and the three
    // edit modes OnEditMode, so these handlers have to find out which command was chosen; the
    // row's function alone does not tell them. Among the page rows three need more than HasData:
    // kCmdPageOtherForce asks for FileMode, kCmdPageMapTile for ScenarioFile and kCmdPageCulture
    // for Expansion. Rows with a check rule are all E::Always, so their settings can be changed
    // with no data loaded. A nullptr handler must be tested for before the call, since calling
    // through a null member pointer is undefined.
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
        {kCmdChooseColumns, E::PageShown, C::None, nullptr},
        {kCmdSaveColumnOrder, E::Always, C::None, nullptr},
        {kCmdRestoreColumns, E::Always, C::None, nullptr},
        {kCmdFind, E::PageShown, C::None, nullptr},
        {kCmdEditSelection, E::RowsSelected, C::None, nullptr},
        {kCmdForceRelations, E::FileMode, C::None, nullptr},
        {kCmdPersonRelations, E::RowsSelected, C::None, nullptr},
        {kCmdForceTechnologies, E::HasData, C::None, nullptr},
        {kCmdForceCultures, E::Expansion, C::None, nullptr},
        {kCmdMaximiseAbilities, E::RowsSelected, C::None, nullptr},
        {kCmdAffiliation, E::FileMode, C::None, nullptr},
        {kCmdAddCorps, E::FileMode, C::None, nullptr},
        {kCmdDeleteCorps, E::FileMode, C::None, nullptr},
        {kCmdAddBuilding, E::FileMode, C::None, nullptr},
        {kCmdDeleteBuilding, E::FileMode, C::None, nullptr},
        {kCmdImportScenario, E::ScenarioFile, C::None, nullptr},
        {kCmdGameParameters, E::Always, C::None, nullptr},
        {kCmdHelpIntroduction, E::Always, C::None, nullptr},
        {kCmdHelpHistory, E::Always, C::None, nullptr},
        {kCmdHelpFaq, E::Always, C::None, nullptr},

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
    // The array has static storage, so the span stays valid after the return; an ordinary local
    // array would leave it dangling. The span takes its length from the array, so a new row needs
    // no count adjusted here.
    return kTable;
}

}  // namespace tavrin::app
