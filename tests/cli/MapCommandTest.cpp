// tavrin-cli map: the picture read back with libpng against the core's tile colours, the legend,
// and the errors.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliSession.h"
#include "database/GameDataMgr.h"
#include "mapview/MapLayers.h"
#include "support/ProgramRun.h"
#include "support/SharedSamples.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace tavrin;

namespace {

struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb;

    // The pixels lie row after row with three bytes each and no padding, so with a width of 10 the
    // pixel (2, 1) starts at byte (1 * 10 + 2) * 3 = 36. Nothing checks the range: the caller has
    // to compare width and height with the expected size first.
    mapview::Rgb At(uint32_t x, uint32_t y) const {
        const uint8_t* p = rgb.data() + (size_t{y} * width + x) * 3;
        return mapview::MakeRgb(p[0], p[1], p[2]);
    }
};

// Uses libpng's simplified read in two steps: the first reads the header and fills in the size,
// the second decodes the pixels. If either fails, the result is a picture of 0 by 0, which the
// callers' size assertions then report.
Picture ReadPng(const std::string& path) {
    Picture picture;
    png_image image{};
    // libpng refuses the structure unless the version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // The header read puts the file's own format here, so RGB has to be chosen after it and before
    // PNG_IMAGE_SIZE, which works out the buffer size from the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
    return {image.width, image.height, std::move(rgb)};
}

class MapCommandTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Splits the line at white space and knows no quoting, so a path with a space in it would
    // reach the program as two arguments.
    test::ProgramRun Cli(const std::string& args) const {
        std::vector<std::string> words;
        std::istringstream in(args);
        for (std::string word; in >> word;) words.push_back(word);
        return test::RunBesideTest("tavrin-cli", words);
    }

    // The shared Japanese expansion sample, or one made here.
    std::string Sample() {
        std::error_code ec;
        // With an error code the copy reports failure by returning false instead of throwing, and
        // the program then makes the sample itself with the same edition, language and seed.
        if (fs::copy_file(test::SharedSample("expansion", "ja", 11), Path("s.tvd"), ec)) return Path("s.tvd");
        EXPECT_EQ(Cli("sample " + Path("s.tvd") + " --edition expansion --lang ja --seed 11").exitCode, 0);
        return Path("s.tvd");
    }

    test::TempFolder folder_;
};

TEST_F(MapCommandTest, EachLayerIsThePictureOfTheCoresTileColours) {
    const std::string sample = Sample();
    CGameDataMgr mgr;
    ASSERT_TRUE(cli::IsScenarioResult(cli::OpenScenarioFile(mgr, sample, 2).result));
    const mapview::MapLinks links(mgr);
    const uint32_t probes[][2] = {{0, 0}, {100, 40}, {395, 191}, {791, 383}, {640, 300}, {13, 370}};
    for (const char* name : {"district", "province", "region", "force", "lp10", "lp22"}) {
        SCOPED_TRACE(name);
        const mapview::MapColouring map = mapview::ColourMap(mgr, links, *mapview::ParseLayer(name));
        const test::ProgramRun run = Cli("map " + sample + " " + Path("map.png") + " --layer " + name + " --scale 3 --lang ja");
        // Each layer writes to the same map.png, so going on after a failed run could compare the
        // picture of the layer before.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Picture picture = ReadPng(Path("map.png"));
        ASSERT_EQ(picture.width, kMapWidth * 3);
        ASSERT_EQ(picture.height, kMapHeight * 3);
        for (const auto& [x, y] : probes) {
            // At scale 3 a tile covers three by three pixels. The probe takes the right column and
            // the middle row of that block, so tile (100, 40) is read at pixel (302, 121), and a
            // block shifted by one column shows up as a wrong colour.
            EXPECT_EQ(picture.At(3 * x + 2, 3 * y + 1), map.tiles[y * kMapWidth + x]) << x << "," << y;
        }
        const nlohmann::json report = nlohmann::json::parse(run.out);
        EXPECT_EQ(report["width"], kMapWidth * 3);
        // A heat layer is described by its maximum and the others by a list of records, so the
        // report is compared with whichever kind the core returned.
        if (map.legend.heat) {
            EXPECT_EQ(report["legend"]["heat"]["max"], map.legend.heat->max);
        } else {
            ASSERT_EQ(report["legend"]["records"].size(), map.legend.entries.size());
            EXPECT_EQ(report["legend"]["records"][0]["index"], map.legend.entries[0].record);
        }
    }
}

TEST_F(MapCommandTest, DistrictsAreNamedInTheFilesLanguage) {
    const test::ProgramRun run = Cli("map " + Sample() + " " + Path("map.png") + " --lang ja");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["layer"], "district");
    EXPECT_EQ(report["scale"], 1);
    const std::string name = report["legend"]["records"][0]["name"];
    // The character is three bytes long in UTF-8, hence the last three bytes of the name.
    EXPECT_EQ(name.substr(name.size() - 3), "郡");
}

TEST_F(MapCommandTest, RefusesBadArgumentsAndUnwritableOutputs) {
    const std::string sample = Sample();
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    // Bad arguments end with 1, and files that cannot be read or written end with 2. Scales 0 and
    // 17 are both refused.
    const Case cases[] = {
        {"map " + sample + " " + Path("a.png") + " --layer forest", 1, "not a layer: forest"},
        {"map " + sample + " " + Path("a.png") + " --layer 郡", 1, "not a layer"},
        {"map " + sample + " " + Path("a.png") + " --scale 0", 1, "--scale"},
        {"map " + sample + " " + Path("a.png") + " --scale 17", 1, "--scale"},
        {"map " + sample + " " + Path("no/such/folder/a.png"), 2, "cannot write"},
        {"map " + Path("missing.tvd") + " " + Path("a.png"), 2, "missing.tvd"},
        {"map game " + Path("a.png"), 1, "--tiles"},
    };
    for (const Case& c : cases) {
        const test::ProgramRun run = Cli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
        EXPECT_FALSE(fs::exists(Path("a.png"))) << c.args;
    }
}

}  // namespace
