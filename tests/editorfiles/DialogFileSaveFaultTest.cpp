// Parameter and column order saves that fail part-way: the previous file keeps every byte and
// the save reports the failure.
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "support/ReplaceSaveFaultSuite.h"
#include "support/Utf8Locale.h"
#include "database/Pages.h"
#include "editorfiles/ColumnOrderFile.h"
#include "editorfiles/ParamFile.h"

namespace {

using namespace savefaults;
using namespace tavrin;
namespace fs = std::filesystem;

using testlocale::Utf8;

// Builds count decimal strings, each the index times step. With 363 values and step 3 the list
// runs from "0", "3" up to "1086"; with step 7 it ends at "2534", so the two saves differ in all
// values but the first.
std::vector<std::u16string> ParamValues(size_t count, int step) {
    std::vector<std::u16string> values;
    for (size_t i = 0; i < count; ++i) {
        const std::string v = std::to_string(static_cast<int>(i) * step);
        values.emplace_back(v.begin(), v.end());
    }
    return values;
}

CurrentColumnLists ListsWithGeneralsReversed() {
    CurrentColumnLists lists;
    // Copied into a vector of its own before the change. Both calls to Shown must give iterators
    // into the same sequence, so this relies on it returning a reference or a view.
    std::vector<int32_t> order(lists.Shown(kGeneral).begin(), lists.Shown(kGeneral).end());
    std::reverse(order.begin(), order.end());
    lists.Replace(kGeneral, order);
    return lists;
}

const SavePath kSavePaths[] = {
    {"ParamFile", "param.tvd",
     [](const fs::path& file) { ASSERT_EQ(SaveParamFile(file, ParamValues(363, 3), Utf8()), ParamSaveStatus::kSaved); },
     [](const fs::path& file, TempWriter write) {
         const ParamSaveStatus status = SaveParamFile(file, ParamValues(363, 7), Utf8(), write);
         // Keeps three outcomes apart: 1 for saved, 0 for a failed write, -1 for another status,
         // so a save refused for a different reason is not taken for the write failure under test.
         return status == ParamSaveStatus::kSaved ? 1 : status == ParamSaveStatus::kWriteFailed ? 0 : -1;
     }},
    {"ColumnOrderFile", kSavedColumnOrderFile,
     [](const fs::path& file) { ASSERT_TRUE(SaveColumnOrder(file, CurrentColumnLists())); },
     [](const fs::path& file, TempWriter write) {
         // Reversed order makes the new content differ from the default lists saved first.
         return SaveColumnOrder(file, ListsWithGeneralsReversed(), {}, write) ? 1 : 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Saves, ReplaceSaveFault, ::testing::ValuesIn(kSavePaths), SavePathName);

}  // namespace
