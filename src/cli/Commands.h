#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::cli {

// Options shared by the commands that read scenario files.
struct FileOptions {
    uint32_t language = 1;  // default game language of files
    uint32_t uiCharset = 0;
};

// Options shared by the commands on the running game.
struct MemoryOptions {
    std::optional<uint32_t> processId;  // the game's process; found when not given
};

// The data a table command works on: its FILE, or the running game in the memory form.
struct SourceOptions {
    FileOptions file;
    std::optional<MemoryOptions> memory;
};

struct SampleArgs {
    std::string out;
    bool expansion = true;
    uint64_t seed = 1;
};
// The tables of a dump.
struct TableSelection {
    std::vector<uint32_t> tables;
    bool list = false;  // a list or "all": dumped as {"tables":[...]} even with one table
};
struct DumpArgs {
    std::string file;
    TableSelection tables;
    bool csv = false;
    bool all = false;
};
struct FieldArgs {
    std::string file;
    uint32_t table = 0;
    uint32_t index = 0;
    uint32_t field = 0;
    std::string value;
    bool text = false;
    std::string out;
};
struct ImportArgs {
    std::string file;
    std::string source;
    std::vector<uint32_t> tables;
    std::string out;
    std::optional<uint32_t> sourceLanguage;  // SOURCE's game language; told from its texts when not given
};

// Two sources compared: a file each, or "game".
struct CompareArgs {
    std::string from;
    std::string to;
    std::optional<uint32_t> table;
    bool csv = false;
    std::string out;  // the patch file
};
// Changes applied to a file or "game": a patch's, or those of a table's CSV or JSON.
struct ApplyArgs {
    std::string target;
    std::string changes;
    uint32_t table = 0;
    std::string out;
    bool partial = false;
};

// A layer of the map drawn into a PNG file.
struct MapArgs {
    std::string file;  // a scenario file or "game"
    std::string out;
    std::string layer = "district";
    uint32_t scale = 1;
    std::string tiles;  // the scenario whose tiles a map of the game shows
};

int RunSample(const FileOptions& options, const SampleArgs& args);
int RunInfo(const FileOptions& options, const std::string& file);
// The table commands take their table, record and field alike from a file or the game (no file).
int RunDump(const SourceOptions& options, const DumpArgs& args);
int RunGet(const SourceOptions& options, const FieldArgs& args);
int RunSet(const SourceOptions& options, const FieldArgs& args);
int RunRoundtrip(const FileOptions& options, const std::string& file, const std::string& out);
int RunImport(const FileOptions& options, const ImportArgs& args);
int RunDiff(const SourceOptions& options, const CompareArgs& args);
int RunPatchMake(const SourceOptions& options, const CompareArgs& args);
int RunPatchApply(const SourceOptions& options, const ApplyArgs& args);
int RunTableApply(const SourceOptions& options, const ApplyArgs& args);
int RunMap(const SourceOptions& options, const MapArgs& args);
int RunLw(bool encode, const std::string& in, const std::string& out);

int RunMemoryAttach(const MemoryOptions& options);

}  // namespace tavrin::cli
