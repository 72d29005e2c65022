/*
 * Drives the real list widget with simulated mouse and keyboard input and checks what it shows,
 * selects, copies and asks of its main view. FakeView stands in for that view: it supplies the
 * current page and the menu, and records pane refreshes and edit requests. The usual path is
 * ShowPage, which fills the model from mgr using the column list held in columns, then clicks or
 * commands on the list, then a look at the model, the selection or the FakeView records. Positions
 * count rows in the current sort order; record indices stay with the data.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "RegionTable.h"
#include "database/Pages.h"
#include "ui/logic/ColumnWidths.h"
#include "ui/logic/GameEditorViewBase.h"
#include "ui/qt/TableListView.h"

using namespace tavrin;
using namespace tavrin::ui;

namespace {

// A main view as the list sees it, recording what the list asks of it.
class FakeView final : public CGameEditorViewBase {
public:
    // Records the number of selected rows the selection pane would show.
    void UpdateStatusPane(int pane) override {
        EXPECT_EQ(pane, 0);
        // Reads the selection at the moment of the call, so a refresh sent before the selection
        // has changed records the old count. The pointer is null until SetUp sets it.
        selectedAtRefresh.push_back(list != nullptr ? list->SelectedRecordIndices().positions.size() : 0);
    }
    bool ContextMenuFor(uint32_t& menuId) const override {
        // Without a page the answer is false and menuId is left alone, so a caller must not read
        // it then.
        if (!IsPageShown()) return false;
        menuId = 130;
        return true;
    }
    bool IsPageShown() const override { return CurrentPage() < kNoPage; }
    void EditSelection() override { ++edits; }

    // Not owned. It is set after construction because the list itself is built with a reference to
    // this view.
    const TableListView* list = nullptr;
    std::vector<size_t> selectedAtRefresh;
    int edits = 0;
};

class TableListViewTest : public ::testing::Test {
protected:
    // The list gets a size and is shown before any test runs, since clicks and row rectangles
    // depend on its geometry.
    void SetUp() override {
        test::FillRegions(mgr);
        view.list = &list;
        list.resize(640, 360);
        list.show();
        list.InitialUpdate();
    }

    QString Cell(int row, int column) const { return list.model()->index(row, column).data().toString(); }
    QString Header(int column) const { return list.model()->headerData(column, Qt::Horizontal).toString(); }
    std::vector<uint32_t> RecordOrder() const {
        std::vector<uint32_t> records;
        for (uint32_t p = 0; p < list.Page().RowCount(); ++p) records.push_back(list.Page().RecordIndexAt(p));
        return records;
    }
    void ClickHeader(int logical) {
        QHeaderView* header = list.horizontalHeader();
        // Aims at the middle of the section, because a press near its edge would start a resize
        // instead of a click. The viewport position takes the current column order and scrolling
        // into account.
        const int x = header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    QPoint RowCenter(int row) const { return list.visualRect(list.model()->index(row, 0)).center(); }
    void SelectPositions(std::initializer_list<int> rows) {
        list.ClearSelection();
        for (int row : rows) {
            // Select without a clear flag adds to what is selected, so the rows pile up, and Rows
            // extends each index to its whole row. This goes through the selection model like a
            // user's selection, so the pane is refreshed along the way.
            list.selectionModel()->select(list.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    CGameDataMgr mgr;
    CurrentColumnLists columns;
    FakeView view;
    // Declared last because it is built from references to the three members above, and so it is
    // also destroyed before them.
    TableListView list{view, mgr, columns};
};

// The region page shows 序号, 地方, 天候, lp24, lp28.
TEST_F(TableListViewTest, ShowPageFillsColumnsRowsAndTheStatusPane) {
    list.ShowPage(kRegion);
    EXPECT_EQ(view.CurrentPage(), kRegion);
    ASSERT_EQ(list.model()->columnCount(), 5);
    ASSERT_EQ(list.model()->rowCount(), 12);
    const QStringList headers = {"序号", "地方", "天候", "lp24", "lp28"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Header(c), headers[c]);
    EXPECT_EQ(Cell(1, 1), QString("関東"));
    EXPECT_EQ(Cell(1, 3), QString());
    EXPECT_EQ(Cell(1, 4), QString("123456"));
    EXPECT_EQ(Cell(11, 2), QString("雪"));
    // One refresh for the whole display, with nothing selected.
    EXPECT_EQ(view.selectedAtRefresh, std::vector<size_t>{0});
    // The total of 7 is used up by "123456" alone, so the smaller numbers, the names and the
    // weather texts take nothing from the arena. A second display that kept the old text would
    // make it 14.
    EXPECT_EQ(mgr.Arena().Used(), 7u) << "\"123456\" and its terminator";
    list.ShowPage(kRegion);
    EXPECT_EQ(mgr.Arena().Used(), 7u) << "number texts of the old page are dropped before the fill";

    list.ShowPage(kNoPage);
    EXPECT_EQ(view.CurrentPage(), kRegion) << "a page above 21 is refused";
    EXPECT_EQ(list.model()->rowCount(), 12);
}

TEST_F(TableListViewTest, CellsArePointersIntoTheDatabaseNotCopies) {
    list.ShowPage(kRegion);
    const QString name = Cell(0, 1);
    // constData does not detach, so the address is that of the text the model handed out. A copy
    // anywhere between the pool and the model would give another address.
    EXPECT_EQ(reinterpret_cast<const char16_t*>(name.constData()), mgr.Pool().Slot(TextSegment::RegionName, 0));
}

TEST_F(TableListViewTest, HeaderClicksSortAndTheSelectionFollowsItsRows) {
    list.ShowPage(kRegion);
    SelectPositions({3, 5});  // records 3 (lp24 90) and 5 (lp24 -1)
    ClickHeader(3);
    EXPECT_EQ(RecordOrder(), (std::vector<uint32_t>{11, 6, 2, 4, 8, 10, 0, 7, 9, 3, 1, 5}));
    EXPECT_EQ(Cell(0, 1), QString("Ezo"));
    SelectedRows selected = list.SelectedRecordIndices();
    // The same two records after the sort: 3 has the highest lp24 and stands at position 9, while
    // 5 has -1 and ends up last at 11.
    EXPECT_EQ(selected.positions, (std::vector<uint32_t>{9, 11}));
    EXPECT_EQ(selected.recordIndices, (std::vector<uint32_t>{3, 5}));

    ClickHeader(3);
    EXPECT_EQ(RecordOrder(), (std::vector<uint32_t>{1, 5, 3, 9, 7, 0, 10, 8, 2, 4, 6, 11}));
    selected = list.SelectedRecordIndices();
    EXPECT_EQ(selected.positions, (std::vector<uint32_t>{1, 2}));
    // Records come in list order, not in number or selection order. Descending puts the -1 keys
    // first, so record 5 at position 1 precedes record 3 at position 2.
    EXPECT_EQ(selected.recordIndices, (std::vector<uint32_t>{5, 3}));

    list.ShowPage(kRegion);
    ClickHeader(3);
    EXPECT_EQ(RecordOrder().front(), 11u) << "the first click after a fill sorts ascending";
}

TEST_F(TableListViewTest, CopyPutsHeaderAndSelectedRowsInListOrderOnTheClipboard) {
    list.ShowPage(kRegion);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(list.CopyToClipboard()) << "nothing selected";
    // Selected in the order 7, 1, but copied as 1, 7. Each cell is followed by a tab, the last one
    // too, and the blank lp24 of record 1 leaves two tabs in a row.
    SelectPositions({7, 1});
    ASSERT_TRUE(list.CopyToClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString("序号\t地方\t天候\tlp24\tlp28\t\n1\t関東\t晴\t\t123456\t\n7\t山陽\t晴\t60\t3\t\n"));
}

TEST_F(TableListViewTest, DraggedColumnsFoldIntoThePageWhenAsked) {
    list.ShowPage(kRegion);
    list.horizontalHeader()->moveSection(3, 0);  // lp24 dragged to the front
    // The visual order after the drag is 3, 0, 1, 2, 4 in model columns, which hold the fields 4,
    // 0, 1, 3, 5.
    EXPECT_EQ(list.FoldedColumnOrder(), (std::vector<int32_t>{4, 0, 1, 3, 5}));
    EXPECT_EQ(columns.Shown(kRegion)[0], 0) << "the page's list waits for the fold";

    SelectPositions({0});
    ASSERT_TRUE(list.CopyToClipboard());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("序号\t地方\t天候\tlp24\tlp28\t\n0\t東北\t"))
        << "a copy keeps the filled order";

    // Writes the dragged order into the page's column list. The model keeps the columns it was
    // filled with until the next ShowPage.
    list.FoldColumnOrder();
    EXPECT_EQ(std::vector<int32_t>(columns.Shown(kRegion).begin(), columns.Shown(kRegion).end()),
              (std::vector<int32_t>{4, 0, 1, 3, 5}));
    ASSERT_TRUE(list.CopyToClipboard());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("序号\t地方\t天候\tlp24\tlp28\t\n0\t東北\t"))
        << "the header line names the columns the list holds, not the folded list";
    list.ShowPage(kRegion);
    EXPECT_EQ(Header(0), QString("lp24"));
    // The new model already has lp24 in front. If the header kept the old drag as well, the
    // columns would be moved a second time.
    EXPECT_EQ(list.horizontalHeader()->logicalIndex(0), 0) << "the new header starts in model order";

    list.horizontalHeader()->moveSection(0, 4);
    list.ShowPage(kRegion);
    EXPECT_EQ(Header(0), QString("lp24")) << "a display without a fold keeps the page's list";
}

TEST_F(TableListViewTest, FindSelectsMatchesOrLeavesTheSelection) {
    list.ShowPage(kRegion);
    SelectPositions({4});
    // SelectPositions has already caused refreshes, which must not count for the searches.
    view.selectedAtRefresh.clear();
    EXPECT_EQ(list.Find({1, u"東", true, false, false}), FindOutcome::Found);
    // Three names contain the text: 東北, 関東 and 東海. With the first flag false, only the first of
    // them is selected, and either way the old selection is replaced.
    EXPECT_EQ(list.SelectedRecordIndices().positions, (std::vector<uint32_t>{0, 1, 4}));
    EXPECT_EQ(list.Find({1, u"東", false, false, false}), FindOutcome::Found);
    EXPECT_EQ(list.SelectedRecordIndices().positions, (std::vector<uint32_t>{0}));
    EXPECT_EQ(list.Find({1, u"江戸", true, false, false}), FindOutcome::NotFound);
    EXPECT_EQ(list.SelectedRecordIndices().positions, (std::vector<uint32_t>{0}));
    EXPECT_EQ(view.selectedAtRefresh, (std::vector<size_t>{3, 1})) << "a search that finds nothing changes nothing";
    EXPECT_EQ(list.Find({1, u"", true, false, false}), FindOutcome::NotRun);
}

TEST_F(TableListViewTest, SelectionCommandsSelectInvertAndClearEveryRow) {
    list.ShowPage(kRegion);
    list.SelectAll();
    EXPECT_EQ(list.SelectedRecordIndices().positions.size(), 12u);
    SelectPositions({0, 1, 2});
    list.InvertSelection();
    const std::vector<uint32_t> rest = {3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(list.SelectedRecordIndices().positions, rest);
    list.ClearSelection();
    EXPECT_TRUE(list.SelectedRecordIndices().positions.empty());
}

// Each change refreshes the pane once, after the change.
TEST_F(TableListViewTest, EveryChangeOfTheSelectionRefreshesThePane) {
    list.ShowPage(kRegion);
    // The cases run in sequence, each starting from the selection the one before left: inverting
    // 12 selected rows gives 0, the control click adds a second row to the clicked one, and find
    // replaces both with its single match. Reordering them changes the expected counts.
    const struct {
        const char* name;
        std::function<void()> change;
        size_t selected;
    } cases[] = {
        {"select all", [&] { list.SelectAll(); }, 12},
        {"invert", [&] { list.InvertSelection(); }, 0},
        {"click", [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCenter(5)); }, 1},
        {"control click", [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(7)); },
         2},
        {"find", [&] { list.Find({1, u"東", false, false, false}); }, 1},
        {"clear", [&] { list.ClearSelection(); }, 0},
        {"Ctrl+A", [&] { QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier); }, 12},
        {"clearing the list", [&] { list.ClearList(); }, 0},
    };
    for (const auto& c : cases) {
        view.selectedAtRefresh.clear();
        c.change();
        // The braces make a vector with one element, so a change that clears and then selects with
        // a refresh for each step fails here.
        EXPECT_EQ(view.selectedAtRefresh, std::vector<size_t>{c.selected}) << c.name;
    }
}

TEST_F(TableListViewTest, DoubleClickAndEnterEditTheSelection) {
    list.ShowPage(kRegion);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(view.edits, 0) << "Enter without a selection";
    // The plain click comes first so that the row is selected when the double click arrives.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCenter(2));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCenter(2));
    EXPECT_EQ(view.edits, 1);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(view.edits, 2);
    // Three pixels above the lower edge. The viewport must be taller than the twelve rows for this
    // point to miss them.
    const QPoint below(5, list.viewport()->height() - 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(view.edits, 2) << "empty space below the last row";
}

TEST_F(TableListViewTest, ContextMenuOfThePageOrNone) {
    list.ShowPage(kRegion);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCenter(5));
    EXPECT_EQ(list.SelectedRecordIndices().recordIndices, std::vector<uint32_t>{5});

    QSignalSpy spy(&list, &TableListView::ContextMenuRequested);
    const QPoint at = RowCenter(5);
    // Sent directly to the viewport, as a real right click would arrive there. The local point
    // must lie in that widget's coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.front().at(0).value<uint32_t>(), 130u);

    list.ClearList();
    // With no page shown, FakeView refuses the menu, so the same event no longer leads to a
    // signal.
    view.SetCurrentPage(kNoPage);
    QApplication::sendEvent(list.viewport(), &event);
    EXPECT_EQ(spy.count(), 1) << "no menu without a page";
    EXPECT_EQ(list.model()->rowCount(), 0);
    EXPECT_EQ(list.model()->columnCount(), 0);
}

TEST_F(TableListViewTest, RefreshRowRedrawsTheChangedRecord) {
    list.ShowPage(kRegion);
    ClickHeader(3);
    const uint32_t position = 9;  // record 3
    ASSERT_EQ(mgr.SetFieldValue(kRegion, 3, test::kLp24Field, 987654321), 1);
    // Read before the refresh, which may widen the column but not narrow it; the larger of this
    // and the new cell's width is expected.
    const int before = list.horizontalHeader()->sectionSize(3);
    list.RefreshRow(position);
    EXPECT_EQ(Cell(9, 3), QString("987654321"));
    EXPECT_EQ(list.horizontalHeader()->sectionSize(3),
              std::max(before, WantedCellWidth(u"987654321", list.DigitWidth())));
}

// Eleven or ten columns of 序号 on the technology page, whose widest cell is "84".
TEST_F(TableListViewTest, ColumnWidthsFollowTheHeaderSettingAndTheCells) {
    EXPECT_EQ(list.DigitWidth(), list.fontMetrics().horizontalAdvance(QLatin1Char('1')));
    // Measured with the header's own font, which may differ from the list font that DigitWidth
    // uses.
    const int headerFit = list.horizontalHeader()->fontMetrics().horizontalAdvance("序号") + kColumnPadding;
    const int widestCell = WantedCellWidth(u"84", list.DigitWidth());
    for (bool check : {true, false}) {
        for (size_t count : {10u, 11u}) {
            view.SetCheckHeaderLen(check);
            // The list must be replaced before ShowPage, which reads it. Only the round with the
            // check off and eleven columns expects the cells alone to set the width, and as the
            // last round it would also reveal a width carried over from an earlier one.
            columns.Replace(kTechnology, std::vector<int32_t>(count, 0));
            list.ShowPage(kTechnology);
            ASSERT_EQ(list.horizontalHeader()->count(), static_cast<int>(count));
            const int expected = check || count <= 10 ? std::max(headerFit, widestCell) : widestCell;
            for (int c = 0; c < static_cast<int>(count); ++c) {
                EXPECT_EQ(list.horizontalHeader()->sectionSize(c), expected) << check << " " << count;
            }
        }
    }
}

TEST_F(TableListViewTest, Screenshot) {
    list.ShowPage(kRegion);
    SelectPositions({1, 4});
    ClickHeader(4);
    const QImage image = list.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The image is written only when the variable names a folder; otherwise the test just checks
    // that the list can be drawn.
    const QByteArray folder = qgetenv("TAVRIN_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(image.save(QString::fromLocal8Bit(folder) + "/table_list.png"));
    }
}

}  // namespace

// A main of its own is needed because a QApplication must exist before any widget and live until
// the tests are done. The platform is set before it is constructed, since that is when Qt reads
// the variable, and a platform chosen from outside is kept.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
