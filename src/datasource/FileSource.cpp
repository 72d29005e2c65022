/*
 * Loads a scenario file by way of a scratch manager and saves the manager's data back under the
 * kind found at the first load.
 */
#include "datasource/FileSource.h"

#include <memory>
#include <utility>

#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"

namespace tavrin {

FileSource::FileSource(ScenarioFiles& files, std::filesystem::path file, uint32_t gameLanguage)
    : files_(files), file_(std::move(file)), gameLanguage_(gameLanguage) {}

SourceResult FileSource::Load(CGameDataMgr& mgr) {
    auto scratch = std::make_unique<CGameDataMgr>();
    const ScenarioLoad load = files_.LoadScenario(*scratch, file_, gameLanguage_);
    if (load.result == scenario::kBaseSaveFile || load.result == scenario::kExpansionSaveFile) return {SourceStatus::SaveFile, load.problem};
    if (load.result != kSourceScenario && load.result != kSourceExpansionScenario) {
        return {SourceStatus::Unreadable, load.problem};
    }
    // Later loads skip this, so even a changed game language leaves the version as it was.
    if (kind_ == kSourceNone) {
        kind_ = static_cast<uint32_t>(load.result);
        version_ = RepresentativeFileVersion(kind_ == kSourceExpansionScenario, gameLanguage_);
    }
    scratch->SetVersion(version_);
    mgr.SwapData(*scratch);
    return {};
}

// Before a first successful load kind_ is still kSourceNone, which the scenario writer refuses.
// file_ changes only after success, so a failed save keeps the source on its old file.
SourceResult FileSource::SaveAs(CGameDataMgr& mgr, const std::filesystem::path& file) {
    if (const FileProblem problem = files_.SaveScenario(mgr, file, kind_, gameLanguage_); !problem.IsNone()) {
        return {SourceStatus::Unwritable, problem};
    }
    file_ = file;
    return {};
}

}  // namespace tavrin
