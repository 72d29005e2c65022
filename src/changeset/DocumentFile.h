// Patch files and spreadsheets are read whole before they are parsed.
#pragma once

#include <filesystem>
#include <string>

namespace tavrin::changeset {

// False when the file cannot be opened or read.
bool ReadDocumentFile(const std::filesystem::path& file, std::string& text);

}  // namespace tavrin::changeset
