/*
 * Loads a whole file into a string in binary mode, so line breaks reach the parsers unchanged.
 */
#include "changeset/DocumentFile.h"

#include <fstream>
#include <iterator>

namespace tavrin::changeset {

bool ReadDocumentFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

}  // namespace tavrin::changeset
