/*
 * Checks that CSV text is split into the right rows and fields, and that fields quoted for writing
 * read back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "changeset/CsvText.h"

using namespace tavrin::changeset;

namespace {

struct CsvCase {
    const char* name;
    std::string document;
    std::vector<CsvRow> rows;
};

class CsvParseTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvParseTest, ReadsTheRows) {
    std::vector<CsvRow> rows;
    ASSERT_TRUE(ParseCsv(GetParam().document, rows));
    EXPECT_EQ(rows, GetParam().rows);
}

// The byte-order mark is a literal of its own because a and b are hex digits and would be taken
// into the \xBF escape. In empty_fields, two commas make three fields and a lone comma makes two.
INSTANTIATE_TEST_SUITE_P(
    Documents, CsvParseTest,
    ::testing::Values(
        CsvCase{"plain_lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        CsvCase{"crlf_and_bom", "\xEF\xBB\xBF" "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        CsvCase{"no_last_line_end", "a\r\n1", {{"a"}, {"1"}}},
        CsvCase{"empty_fields", "a,,\r\n,\r\n", {{"a", "", ""}, {"", ""}}},
        CsvCase{"quoted", "\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n", {{"a,b", "say \"hi\"", "two\r\nlines"}}},
        CsvCase{"quoted_empty", "\"\",x\n", {{"", "x"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The quote is still open when the text ends, so the line end counts as part of the field.
TEST(CsvText, AnOpenQuoteIsRefused) {
    std::vector<CsvRow> rows;
    EXPECT_FALSE(ParseCsv("a,\"b\r\n", rows));
}

TEST(CsvText, WhatCsvFieldQuotesReadsBack) {
    const std::vector<std::string> texts = {"plain", "a,b", "\"q\"", "line\r\nbreak", ""};
    std::string line;
    // The empty text comes last, so its field is followed directly by the line end.
    for (size_t i = 0; i < texts.size(); ++i) line += (i > 0 ? "," : "") + CsvField(texts[i]);
    std::vector<CsvRow> rows;
    ASSERT_TRUE(ParseCsv(line + "\r\n", rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], texts);
}

}  // namespace
