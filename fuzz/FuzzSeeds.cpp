// tavrin-fuzz-seeds OUTDIR: writes the seed corpus of every fuzz target into OUTDIR/<target>/,
// made with the project's own generators: sample scenarios of both editions saved with the
// scenario writer, compressed and stored, slices of their table streams with their LW containers,
// settings files of every encoding, column order files and parameter files, each written by
// the program's own writer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <locale>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LwContainer.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioWriter.h"
#include "datafiles/ZorvLwBinding.h"
#include "editorfiles/ColumnOrderFile.h"
#include "editorfiles/EditorSettings.h"
#include "editorfiles/ParamFile.h"
#include "editorfiles/ProfileFile.h"
#include "editorfiles/StreamLocaleText.h"
#include "lwcodec/zorvlw.h"
#include "samplegen/SampleScenario.h"
#include "ui/dialogs/models/ParamNames.h"

namespace {

using namespace tavrin;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

struct Sample {
    const char* name;
    bool expansion;
    uint32_t language;
    uint64_t seed;
};

constexpr Sample kSamples[] = {
    {"base_zh", false, kLanguageChinese, 1},
    {"expansion_ja", true, kLanguageJapanese, 2},
};

// Lengths of the table-stream slices: short ones for speed, longer ones for the window's slide.
// Whole streams are longer than the LW targets' outputs (fuzzlw::kMaxOutput), and the round
// trip takes no long slice, whose encoding would slow its every run.
constexpr size_t kRoundTripSliceLengths[] = {64, 1024, 20000};
constexpr size_t kContainerSliceLengths[] = {64, 1024, 20000, 200000};

// Stored scenario files cut after this many payload bytes reach the first blocks fast.
constexpr size_t kPayloadCuts[] = {600, 5000, 60000};

class SeedWriter {
public:
    explicit SeedWriter(fs::path root) : root_(std::move(root)) {}

    bool Put(const char* target, const std::string& name, const Bytes& bytes) {
        const fs::path folder = root_ / target;
        std::error_code error;
        fs::create_directories(folder, error);
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) std::cerr << "tavrin-fuzz-seeds: cannot write " << (folder / name).string() << '\n';
        return static_cast<bool>(out);
    }

private:
    fs::path root_;
};

Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The LW container from memory, or nothing when the library refuses the bytes.
Bytes Encode(const Bytes& data) {
    void* raw = nullptr;
    uint32_t size = 0;
    if (LW_MemoryEncode(data.data(), static_cast<uint32_t>(data.size()), &raw, &size, nullptr, 1024) != LW_OK) {
        return {};
    }
    const auto* bytes = static_cast<const uint8_t*>(raw);
    Bytes container(bytes, bytes + size);
    LW_Free(raw);
    return container;
}

Bytes Decode(const uint8_t* container, size_t size) {
    void* raw = nullptr;
    uint32_t decodedSize = 0;
    if (LW_MemoryDecode(container, static_cast<uint32_t>(size), &raw, &decodedSize, nullptr, 1024) != LW_OK) return {};
    const auto* bytes = static_cast<const uint8_t*>(raw);
    Bytes data(bytes, bytes + decodedSize);
    LW_Free(raw);
    return data;
}

// The stream decoder's input: output size, literal table, stream.
Bytes StreamInput(const Bytes& container) {
    Bytes input(container.begin() + 4, container.begin() + 8);
    input.insert(input.end(), container.begin() + fuzzlw::kTableOffset, container.end());
    return input;
}

// The scenario file with the first `length` bytes of its payload stored uncompressed (C = U).
Bytes StoredFile(const Bytes& file, const Bytes& payload, size_t length) {
    Bytes stored(file.begin(), file.begin() + scenario::kPayloadOffset);
    const auto size = static_cast<uint32_t>(length);
    std::memcpy(stored.data() + scenario::kContainerOffset + 4, &size, 4);
    std::memcpy(stored.data() + scenario::kContainerOffset + 8, &size, 4);
    stored.insert(stored.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
    return stored;
}

Bytes Slice(const Bytes& bytes, size_t from, size_t length) {
    from = std::min(from, bytes.size());
    length = std::min(length, bytes.size() - from);
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
}

// The scenario file as the writer saves it, or nothing on a failure.
Bytes SavedSample(const Sample& sample, const fs::path& file, const ZorvLwBinding& binding) {
    auto mgr = std::make_unique<CGameDataMgr>();
    const SampleResult generated =
        GenerateSampleScenario(*mgr, SampleOptions{sample.expansion, sample.language, sample.seed});
    if (generated.status != SampleStatus::Generated) return {};
    const uint32_t kind = sample.expansion ? scenario::kExpansionScenario : scenario::kBaseScenario;
    if (SaveScenario(*mgr, file, kind, sample.language, binding) != 1) return {};
    return ReadFile(file);
}

bool WriteSampleSeeds(SeedWriter& seeds, const Sample& sample, const fs::path& scratch,
                      const ZorvLwBinding& binding) {
    const std::string name = sample.name;
    const Bytes file = SavedSample(sample, scratch / (name + ".tvd"), binding);
    if (file.size() <= scenario::kPayloadOffset) return false;
    const Bytes container(file.begin() + scenario::kContainerOffset, file.end());
    const Bytes payload = Decode(container.data(), container.size());
    if (payload.empty()) return false;

    bool ok = seeds.Put("load_scenario", name + "_compressed.tvd", file);
    ok = ok && seeds.Put("load_scenario", name + "_stored.tvd", StoredFile(file, payload, payload.size()));
    for (size_t cut : kPayloadCuts) {
        ok = ok && seeds.Put("load_scenario", name + "_stored_cut" + std::to_string(cut) + ".tvd",
                             StoredFile(file, payload, std::min(cut, payload.size())));
    }
    Bytes saveFile = Slice(file, 0, 64);
    saveFile[scenario::kSaveMarkOffset] = 'V';
    ok = ok && seeds.Put("load_scenario", name + "_save.tvd", saveFile);

    for (size_t length : kRoundTripSliceLengths) {
        const Bytes slice = Slice(payload, payload.size() / 3, length);
        ok = ok && seeds.Put("lw_roundtrip", name + "_" + std::to_string(length) + ".bin", slice);
    }
    for (size_t length : kContainerSliceLengths) {
        const std::string sliceName = name + "_" + std::to_string(length);
        const Bytes sliceContainer = Encode(Slice(payload, payload.size() / 3, length));
        if (sliceContainer.empty()) continue;
        ok = ok && seeds.Put("lw_memory_decode", sliceName + ".lw", sliceContainer);
        ok = ok && seeds.Put("lw_stream_decode", sliceName + ".lws", StreamInput(sliceContainer));
    }
    return ok && seeds.Put("lw_roundtrip", name + "_header.bin", Slice(file, 0, scenario::kContainerOffset));
}

// A run of one byte: one literal, then matches of distance 1.
bool WriteRunSeeds(SeedWriter& seeds) {
    const Bytes run(1000, 0x41);
    const Bytes container = Encode(run);
    return !container.empty() && seeds.Put("lw_roundtrip", "run.bin", run) &&
           seeds.Put("lw_memory_decode", "run.lw", container) &&
           seeds.Put("lw_stream_decode", "run.lws", StreamInput(container));
}

// Settings written into a document that starts as the bytes given (they fix its encoding).
Bytes SettingsFile(const Bytes& start, const EditorSettings& settings, const char16_t* charSet) {
    ProfileDocument document = ProfileDocument::Parse(start);
    WriteEditorSettings(document, settings);
    if (charSet != nullptr) document.SetString("Config", "CharSet", charSet);
    return document.Serialize();
}

bool WriteSettingsSeeds(SeedWriter& seeds) {
    EditorSettings custom;
    custom.gamePath = u"C:\\Games\\Tavrin\\";
    custom.defSaveCharSet = 2;
    custom.isTopMost = true;
    custom.textBoxEditMode = kEditModeSubtract;
    const std::string comment = "; kept as it is\n[Other]\nKey=\"quoted value\"\n";
    return seeds.Put("settings_file", "default.ini", SettingsFile({}, EditorSettings{}, nullptr)) &&
           seeds.Put("settings_file", "custom.ini", SettingsFile(Bytes(comment.begin(), comment.end()), custom, u"1")) &&
           seeds.Put("settings_file", "crlf.ini", SettingsFile({'\r', '\n'}, custom, u"4")) &&
           seeds.Put("settings_file", "utf8_bom.ini", SettingsFile({0xEF, 0xBB, 0xBF}, custom, u"2")) &&
           seeds.Put("settings_file", "utf16.ini", SettingsFile({0xFF, 0xFE}, custom, u"3"));
}

// The default lists, and lists that show one page's columns in reverse and another's in part.
bool WriteColumnOrderSeeds(SeedWriter& seeds) {
    const CurrentColumnLists defaults;
    CurrentColumnLists changed;
    std::vector<int32_t> reversed(changed.Shown(kGeneral).begin(), changed.Shown(kGeneral).end());
    std::reverse(reversed.begin(), reversed.end());
    changed.Replace(kGeneral, reversed);
    const std::span<const int32_t> forces = changed.Shown(kForce);
    const std::vector<int32_t> some(forces.begin(), forces.begin() + static_cast<std::ptrdiff_t>(forces.size() / 2));
    changed.Replace(kForce, some);
    const Bytes changedFile = EncodeColumnOrder(changed);
    return seeds.Put("column_order_file", "default.dat", EncodeColumnOrder(defaults)) &&
           seeds.Put("column_order_file", "changed.dat", changedFile) &&
           seeds.Put("column_order_file", "short.dat", Slice(changedFile, 0, 4 + 3 * kColumnOrderBlockSize + 10));
}

// Parameter files of both editions' lengths, as the parameter dialog saves them.
bool WriteParamSeeds(SeedWriter& seeds) {
    const std::locale locale("C.UTF-8");
    bool ok = true;
    for (size_t count : {kBaseParamCount, kExpansionParamCount}) {
        std::vector<std::u16string> values;
        for (size_t i = 0; i < count; ++i) {
            const std::string number = std::to_string(static_cast<int>(i * 37 % 1000) - 100);
            values.emplace_back(number.begin(), number.end());
        }
        values.back() = u"\u6570\u503c";
        const std::optional<std::string> text = EncodeText(FormatParamValues(values), locale);
        ok = ok && text && seeds.Put("param_file", "param_" + std::to_string(count) + ".tvd", Bytes(text->begin(), text->end()));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tavrin-fuzz-seeds OUTDIR\n";
        return 1;
    }
    const fs::path root = argv[1];
    const fs::path scratch = root / "scratch";
    std::error_code error;
    fs::create_directories(scratch, error);
    const ZorvLwBinding binding{ZorvLwModule{nullptr, &LW_MemoryEncode, &LW_Free}};
    SeedWriter seeds(root);
    bool ok = WriteRunSeeds(seeds) && WriteSettingsSeeds(seeds) && WriteColumnOrderSeeds(seeds) &&
              WriteParamSeeds(seeds);
    for (const Sample& sample : kSamples) {
        if (!WriteSampleSeeds(seeds, sample, scratch, binding)) {
            std::cerr << "tavrin-fuzz-seeds: the " << sample.name << " sample could not be made\n";
            ok = false;
        }
    }
    fs::remove_all(scratch, error);
    return ok ? 0 : 2;
}
