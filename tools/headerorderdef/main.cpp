// Writes the default column order file from the built-in column lists of the pages.
#include <cstdio>
#include <filesystem>

#include "database/Pages.h"
#include "editorfiles/ColumnOrderFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrin-headerorderdef OUT\n");
        return 1;
    }
    const std::filesystem::path out = argv[1];
    if (!tavrin::SaveColumnOrder(out, tavrin::CurrentColumnLists())) {
        std::fprintf(stderr, "tavrin-headerorderdef: cannot write %s\n", out.string().c_str());
        return 2;
    }
    return 0;
}
