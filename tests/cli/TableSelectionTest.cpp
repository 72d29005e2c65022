// The TABLE argument of the dump commands: one table, a list, or all of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/CliSession.h"
#include "database/TableId.h"

using tavrin::cli::ParseTableSelection;
using tavrin::cli::TableSelection;

// A text with a comma, or "all", counts as a list, while a single name or number does not. Lists
// keep the order and the repeats they were given, so "Force,Force" selects table 1 twice. One
// empty piece refuses the whole text, and "All" fails because case matters.
TEST(TableSelectionTest, NamesNumbersListsAndAll) {
    struct Case {
        const char* text;
        std::optional<std::vector<uint32_t>> tables;
        bool list;
    };
    std::vector<uint32_t> every;
    for (uint32_t table = 0; table < tavrin::kTableCount; ++table) every.push_back(table);
    const Case cases[] = {
        {"General", std::vector<uint32_t>{5}, false},
        {"8", std::vector<uint32_t>{8}, false},
        {"Region,1", std::vector<uint32_t>{8, 1}, true},
        {"Force,Force", std::vector<uint32_t>{1, 1}, true},
        {"all", every, true},
        {"Force,", std::nullopt, false},
        {",Force", std::nullopt, false},
        {"", std::nullopt, false},
        {"All", std::nullopt, false},
        {"NoSuchTable", std::nullopt, false},
        {"22", std::nullopt, false},
    };
    for (const Case& c : cases) {
        const std::optional<TableSelection> selection = ParseTableSelection(c.text);
        // Both sides must agree on whether there is a selection before either is dereferenced. A
        // refused text ends here, so the list flag in its row is not compared.
        ASSERT_EQ(selection.has_value(), c.tables.has_value()) << c.text;
        if (!selection) continue;
        EXPECT_EQ(selection->tables, *c.tables) << c.text;
        EXPECT_EQ(selection->list, c.list) << c.text;
    }
}
