// The table list on the map page of a full expansion sample (304,128 rows): filling, sorting and
// filtering it beside the plain Qt way on the same texts (a QStandardItemModel behind a
// QSortFilterProxyModel), then select all, copy and save as the editor's window runs them.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "app/qt/MainWindow.h"
#include "app/view/CommandIds.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"
#include "datasource/ScenarioReadAhead.h"
#include "samplegen/SampleScenario.h"
#include "ui/logic/ListFilter.h"
#include "ui/qt/QtUtf16.h"
#include "ui/qt/TableListModel.h"
#include "ui/qt/TableListView.h"

namespace fs = std::filesystem;
using namespace tavrin;

namespace {

// Bytes the heap has handed out and not taken back.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The kind given to SaveScenario both for the sample and for the copy that
// BM_EditorSave_SaveScenario writes, so the two files are saved as the same kind.
constexpr uint32_t kExpansionFileKind = 3;
// A fixed digit width handed to Fill, so FillList takes no measure from a font or a widget.
constexpr int kDigitWidth = 7;
// A number column and the words the quick filter alternates between.
constexpr int kSortColumn = 3;
// Two words, so that an iteration does not set the filter the one before it has just set: turns 0,
// 1, 2 give "12", "3", "12".
constexpr std::u16string_view kFilterWords[] = {u"12", u"3"};

// The lambda runs on the first call only; later calls return the same path. The seed is fixed at
// 1, so each run asks the generator for the same scenario.
const fs::path& SampleFile() {
    static const fs::path file = [] {
        auto mgr = std::make_unique<CGameDataMgr>();
        GenerateSampleScenario(*mgr, SampleOptions{true, kLanguageChinese, 1});
        const fs::path path = fs::temp_directory_path() / "tavrin-list-bench.tvd";
        SaveScenario(*mgr, path, kExpansionFileKind, kLanguageChinese);
        return path;
    }();
    return file;
}

// One manager shared by every caller in the program, read back from the saved sample. It is handed
// out non-const because FillList resets its arena.
CGameDataMgr& SampleData() {
    static const std::unique_ptr<CGameDataMgr> mgr = [] {
        auto loaded = std::make_unique<CGameDataMgr>();
        LoadScenario(*loaded, SampleFile(), kLanguageChinese);
        return loaded;
    }();
    return *mgr;
}

// The span owns nothing: the static list object behind it keeps the columns alive for as long as
// callers hold them.
std::span<const int32_t> MapColumns() {
    static const CurrentColumnLists lists;
    return lists.Shown(kMapTile);
}

// Clear comes before AddColumns because BM_MapPageFill_List fills one model again and again, and
// each pass has to start from an empty one. The widths start at 0, one per column, and are dropped
// on return.
void FillList(ui::TableListModel& model) {
    CGameDataMgr& mgr = SampleData();
    model.Clear();
    model.AddColumns(kMapTile, MapColumns());
    // Whatever an earlier use left in the shared manager's arena is dropped here, so repeated
    // fills do not build on each other's remains.
    if (mgr.Arena().Used() != 0) mgr.Arena().Reset();
    std::vector<int> widths(MapColumns().size(), 0);
    model.Fill(mgr, kMapTile, widths, kDigitWidth);
}

// The same texts as plain Qt items.
void FillQtModel(QStandardItemModel& model, const ui::TableListPage& page) {
    // clear() deletes the items of the fill before and drops the columns too, so the column count
    // has to be set again after it.
    model.clear();
    model.setColumnCount(static_cast<int>(page.ColumnCount()));
    for (uint32_t row = 0; row < page.RowCount(); ++row) {
        QList<QStandardItem*> items;
        items.reserve(static_cast<qsizetype>(page.ColumnCount()));
        // One heap item per cell. The model owns the items once appendRow has taken the row, so
        // nothing is deleted here; the clear() of a later fill frees them.
        for (uint32_t c = 0; c < page.ColumnCount(); ++c) items.append(new QStandardItem(ToQString(page.TextAt(row, c))));
        model.appendRow(items);
    }
}

// The model is made once and is not deleted, so the returned page stays valid until the process
// ends. It is the common source of texts for the Qt models, which keeps the cost of producing the
// texts out of their figures.
const ui::TableListPage& FilledPage() {
    static ui::TableListModel* model = [] {
        auto* filled = new ui::TableListModel;
        FillList(*filled);
        return filled;
    }();
    return model->Page();
}

// Times the whole of FillList, the clearing of the last fill included. The counters are worked out
// after the loop and cost no measured time.
void BM_MapPageFill_List(benchmark::State& state) {
    ui::TableListModel model;
    for (auto _ : state) {
        FillList(model);
        benchmark::DoNotOptimize(model.rowCount());
    }
    const ui::TableListPage& page = model.Page();
    size_t textBytes = 0;
    for (uint32_t row = 0; row < page.FilledRowCount(); ++row) {
        for (uint32_t c = 0; c < page.ColumnCount(); ++c) {
            // Counts UTF-16 units times their size: a cell showing "12" adds 2 * 2 = 4 bytes. Set
            // beside list_bytes, the sum shows what the page holds beyond the bare texts.
            textBytes += std::u16string_view(page.TextOfRow(row, c)).size() * sizeof(char16_t);
        }
    }
    state.counters["rows"] = page.RowCount();
    state.counters["list_bytes"] = static_cast<double>(page.HeldBytes());
    state.counters["cell_text_bytes"] = static_cast<double>(textBytes);
}

// From the second iteration on, the time also includes freeing the items of the iteration before,
// as FillQtModel clears the model first.
void BM_MapPageFill_QtModel(benchmark::State& state) {
    const ui::TableListPage& page = FilledPage();
    QStandardItemModel model;
    for (auto _ : state) {
        FillQtModel(model, page);
        benchmark::DoNotOptimize(model.rowCount());
    }
    // The row count is read before the clear() below, after which it would be 0.
    state.counters["rows"] = model.rowCount();
    // The model's size is taken as what the heap gets back when it is cleared: 90 MB in use before
    // and 20 MB after would be reported as 70 MB.
    const double before = HeapInUse();
    model.clear();
    state.counters["model_bytes"] = before - HeapInUse();
}

// The fill stands outside the loop, so only the sort itself is timed.
void BM_MapPageSort_List(benchmark::State& state) {
    ui::TableListModel model;
    FillList(model);
    for (auto _ : state) benchmark::DoNotOptimize(model.SortByColumn(kSortColumn));
}

void BM_MapPageSort_QtModel(benchmark::State& state) {
    QStandardItemModel model;
    FillQtModel(model, FilledPage());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // The order is turned after each sort because a proxy with dynamic sorting, the default,
    // returns at once when asked for the column and order it already has. With one fixed order
    // only the first iteration would sort.
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        proxy.sort(kSortColumn, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

// The word is parsed inside the loop, so the figure covers the way from typed text to filtered
// rows, not the filter alone.
void BM_MapPageFilter_List(benchmark::State& state) {
    ui::TableListModel model;
    FillList(model);
    size_t turn = 0;
    for (auto _ : state) {
        const ui::ParsedFilter parsed = ui::ParseListFilter(kFilterWords[turn++ % 2], model.Page().Columns());
        model.SetFilter(parsed.filter);
        benchmark::DoNotOptimize(model.rowCount());
    }
    // The count belongs to the last word set: "12" after an odd number of iterations, "3" after an
    // even number.
    state.counters["rows_shown"] = model.rowCount();
}

void BM_MapPageFilter_QtModel(benchmark::State& state) {
    QStandardItemModel model;
    FillQtModel(model, FilledPage());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // A key column of -1 makes the proxy look in all columns, so a row stays when any of its cells
    // contains the word.
    proxy.setFilterKeyColumn(-1);
    size_t turn = 0;
    for (auto _ : state) {
        proxy.setFilterFixedString(ToQString(kFilterWords[turn++ % 2]));
        benchmark::DoNotOptimize(proxy.rowCount());
    }
    state.counters["rows_shown"] = proxy.rowCount();
}

// The editor's window with the sample open and the map page shown.
std::unique_ptr<app::MainWindow> MapPageWindow() {
    // The window gets a settings file in the temporary directory, passed in explicitly by each
    // benchmark here that makes a window.
    const fs::path settings = fs::temp_directory_path() / "tavrin-list-bench.ini";
    auto window = std::make_unique<app::MainWindow>(settings);
    window->InitialUpdate();
    window->show();
    window->OpenScenario(SampleFile());
    window->Action(app::kCmdPageMapTile)->trigger();
    // Runs the events queued by showing the window and changing the page, so that they do not fall
    // into the caller's first timed iteration.
    QCoreApplication::processEvents();
    return window;
}

// The event processing after the trigger is timed as well, so the figure includes the repaint that
// the selection brings about.
void BM_MapPageSelectAll(benchmark::State& state) {
    const std::unique_ptr<app::MainWindow> window = MapPageWindow();
    for (auto _ : state) {
        window->Action(app::kCmdSelectAll)->trigger();
        QCoreApplication::processEvents();
        // The selection is cleared off the clock, so each iteration starts with nothing selected;
        // selecting all over a full selection would be another measurement.
        state.PauseTiming();
        window->Action(app::kCmdClearSelection)->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = window->List().model()->rowCount();
}

// All rows are selected once before the loop, and the iterations time the copy alone. The counter
// is read from the selection, so it shows how many records were really selected.
void BM_MapPageCopyAll(benchmark::State& state) {
    const std::unique_ptr<app::MainWindow> window = MapPageWindow();
    window->Action(app::kCmdSelectAll)->trigger();
    for (auto _ : state) window->Action(app::kCmdCopyList)->trigger();
    state.counters["rows"] = static_cast<double>(window->List().SelectedRecordIndices().positions.size());
}

// The page is already up when the loop starts: each iteration times showing it again, with the
// events that follow.
void BM_MapPageShow(benchmark::State& state) {
    const std::unique_ptr<app::MainWindow> window = MapPageWindow();
    for (auto _ : state) {
        window->Action(app::kCmdPageMapTile)->trigger();
        QCoreApplication::processEvents();
    }
}

// A save from the window with the map page shown, beside SaveScenario of its data.
void BM_EditorSave(benchmark::State& state) {
    // The window saves over the file it has opened, so it is given a copy; the shared sample must
    // stay as it is for the other benchmarks.
    const fs::path copy = fs::temp_directory_path() / "tavrin-list-bench-save.tvd";
    fs::copy_file(SampleFile(), copy, fs::copy_options::overwrite_existing);
    auto window = std::make_unique<app::MainWindow>(fs::temp_directory_path() / "tavrin-list-bench.ini");
    window->InitialUpdate();
    window->show();
    window->OpenScenario(copy);
    window->Action(app::kCmdPageMapTile)->trigger();
    for (auto _ : state) {
        // Sets the mark anew for each iteration. The check after the save relies on it: a mark
        // still set means the save did not go through.
        window->View().MarkDataChanged();
        window->Action(app::kCmdSave)->trigger();
        if (window->View().DataChanged()) state.SkipWithError("not saved");
    }
    // The window goes first, so the file is no longer open in an editor when it is removed.
    window.reset();
    fs::remove(copy);
}

// The same after an edit of the journal: ten generals maximised, then the map page shown again.
void BM_EditorSaveAfterEdit(benchmark::State& state) {
    const fs::path copy = fs::temp_directory_path() / "tavrin-list-bench-edit.tvd";
    fs::copy_file(SampleFile(), copy, fs::copy_options::overwrite_existing);
    auto window = std::make_unique<app::MainWindow>(fs::temp_directory_path() / "tavrin-list-bench.ini");
    window->InitialUpdate();
    window->show();
    window->OpenScenario(copy);
    for (auto _ : state) {
        // The edit and both page changes are kept off the clock; only the save and the events
        // after it are timed.
        state.PauseTiming();
        window->Action(app::kCmdPageGeneral)->trigger();
        for (int row = 0; row < 10; ++row) {
            // Select adds to the present selection and Rows widens it to the whole row, so after
            // the loop rows 0 to 9 are selected together.
            window->List().selectionModel()->select(window->List().model()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        window->Action(app::kCmdMaximiseAbilities)->trigger();
        window->Action(app::kCmdPageMapTile)->trigger();
        QCoreApplication::processEvents();
        // Without a change pending, the timed part would not be a save after an edit, so the
        // benchmark is stopped with an error.
        if (!window->View().DataChanged()) state.SkipWithError("not edited");
        state.ResumeTiming();
        window->Action(app::kCmdSave)->trigger();
        QCoreApplication::processEvents();
        if (window->View().DataChanged()) state.SkipWithError("not saved");
    }
    window.reset();
    fs::remove(copy);
}

// Notes the first paint of the widget it watches.
class FirstPaint final : public QObject {
public:
    // A filter sees the event before the widget does. It returns false so that the paint still
    // goes on to the widget, and takes itself off at the first paint, as later events are of no
    // interest.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            painted = true;
        }
        return false;
    }
    // Does not go back to false, so StartUp makes a new object for each iteration.
    bool painted = false;
};

// The editor's start-up after the application is built, as the program does it: the window made,
// shown and (with a file) the file opened, read ahead while the window is made, up to the list's
// first paint. The window's end is not timed.
void StartUp(benchmark::State& state, bool withFile) {
    const fs::path settings = fs::temp_directory_path() / "tavrin-list-bench.ini";
    for (auto _ : state) {
        DiskScenarioFiles disk;
        ReadAheadScenarioFiles files(disk);
        // Started before the window is built, so that the reading can overlap the building.
        if (withFile) files.Start(app::OpenedScenarioPath(SampleFile()), kLanguageChinese);
        auto window = std::make_unique<app::MainWindow>(settings, files);
        window->InitialUpdate();
        FirstPaint firstPaint;
        // Installed before show(), or the first paint could be missed. It watches the viewport
        // because that is the widget a Qt item view paints its contents on.
        window->List().viewport()->installEventFilter(&firstPaint);
        window->show();
        if (withFile) window->OpenScenario(SampleFile());
        while (!firstPaint.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartUp_WithFile(benchmark::State& state) { StartUp(state, true); }
// Neither reads ahead nor opens a file; the gap to the benchmark above is what the file adds to
// start-up.
void BM_StartUp_WithoutFile(benchmark::State& state) { StartUp(state, false); }

// The baseline for BM_EditorSave: the same sample written straight from SampleData, with no
// window. A result of 1 counts as saved.
void BM_EditorSave_SaveScenario(benchmark::State& state) {
    CGameDataMgr& mgr = SampleData();
    const fs::path out = fs::temp_directory_path() / "tavrin-list-bench-plain.tvd";
    for (auto _ : state) {
        if (SaveScenario(mgr, out, kExpansionFileKind, kLanguageChinese) != 1) state.SkipWithError("not saved");
    }
    fs::remove(out);
}

}  // namespace

BENCHMARK(BM_MapPageFill_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageFill_QtModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageSort_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageSort_QtModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageFilter_List)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageFilter_QtModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageSelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPageCopyAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorSaveAfterEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorSave_SaveScenario)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_WithFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_WithoutFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin while it is constructed. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication takes the arguments it knows out of argc and argv, then the benchmark library
    // takes its own; what is left over counts as unrecognised and ends the program with 1.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The sample is made, saved and read before anything is timed.
    FilledPage();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
