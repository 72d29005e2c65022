#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace tavrin {

class CGameDataMgr;

// The catalogue tables an import can copy, in the order of its check marks.
inline constexpr size_t kImportCategoryCount = 13;
using ImportSelection = std::array<bool, kImportCategoryCount>;

enum class ImportStatus : uint8_t {
    Imported,
    Unreadable,       // cannot be opened or is not a scenario file
    SaveFile,
    OtherEdition,     // a base file into expansion data or the other way round
    LanguageUnknown,  // its texts do not tell its game language: import again naming it
    NoCodeTables,     // the tables that carry its texts into the open data's language are missing
};

// What an import brought over.
struct ImportSummary {
    uint32_t texts = 0;           // imported text fields that hold a text
    uint32_t lostCharacters = 0;  // characters the open data's language cannot hold, each now '?'
};

struct ImportResult {
    ImportStatus status = ImportStatus::Unreadable;
    uint32_t sourceLanguage = 0;  // the game language the file was read with
    ImportSummary summary;

    bool Imported() const { return status == ImportStatus::Imported; }
};

// Copies the selected catalogue tables, whole records with their containers and texts, from a
// scenario file of the same edition as the open data. The file is read as text of
// sourceLanguage (GameLanguage 1 or 2); with 0 its language is told from its texts, and when
// they do not tell it for certain the answer is LanguageUnknown. Texts of the other language
// are carried over into the open data's language. On any failure nothing is changed.
ImportResult ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file, const ImportSelection& selection,
                            uint32_t sourceLanguage);

}  // namespace tavrin
