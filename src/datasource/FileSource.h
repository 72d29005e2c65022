// A scenario file as a data source.
#pragma once

#include <cstdint>
#include <filesystem>

#include "datasource/DataSource.h"
#include "datasource/ScenarioFiles.h"

namespace tavrin {

class FileSource final : public DataSource {
public:
    // A file read and written as text of the game language given.
    FileSource(ScenarioFiles& files, std::filesystem::path file, uint32_t gameLanguage);

    const std::filesystem::path& File() const { return file_; }
    // The language of the loads and saves that follow.
    void SetGameLanguage(uint32_t gameLanguage) { gameLanguage_ = gameLanguage; }

    // Reads the file into a scratch manager and, when it is a scenario, swaps that in: the reader
    // stops part-way through a damaged file, which must not leave the data half replaced. The
    // file kind and the version it is shown as are those of the first load; a reload keeps them.
    SourceResult Load(CGameDataMgr& mgr) override;
    SourceResult Save(CGameDataMgr& mgr) override { return SaveAs(mgr, file_); }
    // Saves into another file of the same kind, which becomes the source's file once saved.
    SourceResult SaveAs(CGameDataMgr& mgr, const std::filesystem::path& file);
    // The file's data are all read at the load: it never goes away, and nothing else changes them.
    bool HasGone() override { return false; }
    bool ChangedOutside(const CGameDataMgr&) override { return false; }
    SourceDescription Describe() const override { return {kind_, version_, file_}; }

private:
    ScenarioFiles& files_;
    std::filesystem::path file_;
    uint32_t gameLanguage_;
    uint32_t kind_ = kSourceNone;
    uint32_t version_ = kNoVersion;
};

}  // namespace tavrin
