// What the table list asks of the view that owns it. The main view derives from this class and
// overrides the operations; the defaults are those of a view without data.
#pragma once

#include <cstdint>

#include "database/TableId.h"

namespace tavrin::ui {

class CGameEditorViewBase {
public:
    virtual ~CGameEditorViewBase() = default;

    // Refreshes status pane 1, 2 or 3 (pane selector 0, 1, 2); the list asks for pane 1 after every
    // change of its selection.
    virtual void UpdateStatusPane(int /*pane*/) {}
    // The context menu to show for the list; false for none.
    virtual bool ContextMenuFor(uint32_t& /*menuId*/) const { return false; }
    // Items a list reserves when cleared; the Qt list reserves nothing and does not ask.
    virtual uint32_t ReservedItemCount() const { return 0; }
    virtual bool IsPageShown() const { return false; }
    virtual bool IsMemoryMode() const { return false; }
    virtual bool IsFileMode() const { return false; }
    virtual bool HasData() const { return false; }
    // Double click on a row, or Enter with rows selected.
    virtual void EditSelection() {}

    // The page shown (a TableId), kNoPage for none; the list sets it when it shows a page.
    uint32_t CurrentPage() const { return currentPage_; }
    void SetCurrentPage(uint32_t page) { currentPage_ = page; }

    // Whether new columns are sized to their header text (the "IsCheckHeaderLen" setting).
    bool IsCheckHeaderLen() const { return isCheckHeaderLen_; }
    void SetCheckHeaderLen(bool on) { isCheckHeaderLen_ = on; }

private:
    uint32_t currentPage_ = kNoPage;
    bool isCheckHeaderLen_ = true;
};

}  // namespace tavrin::ui
