// Runs the built tavrin-cli (beside this test) and checks its output, files and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "database/layouts/PeopleLayout.h"
#include "support/ProgramRun.h"
#include "support/SharedSamples.h"
#include "support/TempFolder.h"
#include "lwcodec/zorvlw.h"

namespace fs = std::filesystem;

namespace {

using tavrin::test::ProgramRun;
using GF = tavrin::GeneralField;

// Field numbers go on the command line as decimal text.
std::string Id(uint32_t field) { return std::to_string(field); }

// gtest makes a new fixture object for each test, so each test starts with its own folder_ and has
// to create the files it uses.
class CliTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // The arguments are words separated by single spaces.
    ProgramRun Cli(const std::string& args) const {
        std::vector<std::string> words;
        std::istringstream in(args);
        // Reading by >> splits at any white space, so an argument cannot hold a space or be empty,
        // and a text given to set must be one word. An empty string runs the program with no
        // arguments.
        for (std::string word; in >> word;) words.push_back(word);
        return tavrin::test::RunBesideTest("tavrin-cli", words);
    }

    // A sample of seed 11 in the test's folder: a copy of the shared one when there is one.
    std::string Sample(const std::string& name, const std::string& edition, const std::string& lang) const {
        std::error_code ec;
        // With an error_code, copy_file returns false instead of throwing, for instance when there
        // is no shared sample; the sample is then generated. Tests get a copy because some of them
        // edit the file in place.
        if (fs::copy_file(tavrin::test::SharedSample(edition, lang, 11), Path(name), ec)) return Path(name);
        return Generate(name, edition, lang, 11);
    }

    // Always runs the program, unlike Sample. The exit code is checked with EXPECT because an
    // ASSERT cannot stand in a function that returns a value.
    std::string Generate(const std::string& name, const std::string& edition, const std::string& lang,
                         uint64_t seed) const {
        EXPECT_EQ(Cli("sample " + Path(name) + " --edition " + edition + " --lang " + lang + " --seed " +
                      std::to_string(seed)).exitCode,
                  0);
        return Path(name);
    }

    tavrin::test::TempFolder folder_;
};

// Opened in binary, so that line ends are not translated on any platform. A file that cannot be
// opened gives an empty vector, which would equal that of another such file.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The header bytes before the LW container, and the decoded payload.
struct ScenarioParts {
    std::vector<uint8_t> header;
    std::vector<uint8_t> payload;
};

// Both parts stay empty when the file is too short, and the payload alone stays empty when
// decoding fails. The caller has to check for that before comparing.
ScenarioParts Decode(const std::string& path) {
    constexpr size_t kContainerOffset = 607;
    const std::vector<uint8_t> file = ReadFile(path);
    ScenarioParts parts;
    // Without this the subtraction below would wrap around for a shorter file. At exactly 607
    // bytes there is nothing left to decode.
    if (file.size() <= kContainerOffset) return parts;
    parts.header.assign(file.begin(), file.begin() + kContainerOffset);
    void* data = nullptr;
    uint32_t size = 0;
    if (LW_MemoryDecode(file.data() + kContainerOffset, static_cast<uint32_t>(file.size() - kContainerOffset), &data,
                        &size, nullptr, 0) == LW_OK) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        parts.payload.assign(bytes, bytes + size);
        // The decoder hands over a buffer of its own, which is given back once the bytes have been
        // copied.
        LW_Free(data);
    }
    return parts;
}

}  // namespace

// The payloads are compared after decoding, so the copy need not be compressed into the same bytes
// as the original. The header has to match as it stands in the file.
TEST_F(CliTest, RoundTripKeepsHeaderAndPayloadInBothEditionsAndLanguages) {
    for (const std::string edition : {"base", "expansion"}) {
        for (const std::string lang : {"zh", "ja"}) {
            const std::string original = Sample(edition + lang + ".tvd", edition, lang);
            const std::string copy = Path(edition + lang + "-copy.tvd");
            ASSERT_EQ(Cli("roundtrip " + original + " " + copy + " --lang " + lang).exitCode, 0);
            const ScenarioParts a = Decode(original);
            const ScenarioParts b = Decode(copy);
            // Two failed decodes would give two empty payloads and pass as equal.
            ASSERT_FALSE(a.payload.empty()) << edition << " " << lang;
            EXPECT_EQ(a.header, b.header) << edition << " " << lang;
            EXPECT_TRUE(a.payload == b.payload) << edition << " " << lang;
        }
    }
}

// Calls Generate rather than Sample, as two copies of one shared file would be equal whatever the
// generator does. Seed 12 shows that the seed does change the file.
TEST_F(CliTest, SamplesAreDeterministicPerSeed) {
    const std::string a = Generate("a.tvd", "expansion", "ja", 11);
    const std::string b = Generate("b.tvd", "expansion", "ja", 11);
    EXPECT_TRUE(ReadFile(a) == ReadFile(b));
    EXPECT_FALSE(ReadFile(a) == ReadFile(Generate("c.tvd", "expansion", "ja", 12)));
}

// A file that is no scenario is still an answer and not a failure: the kind is told by the result
// number in the output, while the exit code stays 0.
TEST_F(CliTest, InfoAnswersEveryFileWithExitZero) {
    const std::string scenario = Sample("s.tvd", "base", "zh");
    ProgramRun info = Cli("info " + scenario);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("\"result\":2"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"edition\":\"base\""), std::string::npos);
    EXPECT_NE(info.out.find("\"General\":2370"), std::string::npos) << info.out;

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(Path("junk.tvd")) << "not a scenario";
    info = Cli("info " + Path("junk.tvd"));
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("\"result\":6"), std::string::npos) << info.out;

    std::vector<uint8_t> save = ReadFile(scenario);
    // Byte 10 is changed and only the first 20 bytes are written. The result must be 4 and not the
    // 6 of the junk file, so the start of the header has to be enough to tell the two apart.
    save[10] = 'X';
    std::ofstream(Path("save.tvd"), std::ios::binary).write(reinterpret_cast<const char*>(save.data()), 20);
    info = Cli("info " + Path("save.tvd"));
    EXPECT_NE(info.out.find("\"result\":4"), std::string::npos) << info.out;
}

// A path that cannot be read is kept apart from a file with unsuitable content: exit code 2, a
// message on the error output and nothing on the standard output.
TEST_F(CliTest, InfoOfAPathThatCannotBeReadExitsTwoWithAMessage) {
    struct Case {
        std::string path;
        std::string message;
    };
    std::vector<Case> cases = {
        {Path("missing.tvd"), "no such file"},
        {folder_.Path().string(), "not a file"},
    };
#ifndef _WIN32
    // The case is left out for root, for whom the missing permissions would not stop the read, and
    // on Windows.
    if (::geteuid() != 0) {  // root reads every file
        std::ofstream(Path("locked.tvd")) << "locked";
        fs::permissions(Path("locked.tvd"), fs::perms::none);
        cases.push_back({Path("locked.tvd"), "cannot be read"});
    }
#endif
    for (const Case& c : cases) {
        const ProgramRun info = Cli("info " + c.path);
        EXPECT_EQ(info.exitCode, 2) << c.path;
        EXPECT_TRUE(info.out.empty()) << c.path << ": " << info.out;
        EXPECT_NE(info.err.find(c.message), std::string::npos) << c.path << ": " << info.err;
    }
    // A readable file, even an empty one, is answered with its result.
    std::ofstream(Path("empty.tvd")).close();
    const ProgramRun empty = Cli("info " + Path("empty.tvd"));
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_NE(empty.out.find("\"result\":6"), std::string::npos) << empty.out;
}

// The codes fall into groups: 1 for arguments that make no sense, 2 for a file that cannot be
// used, 3 for a request that is understood but refused.
TEST_F(CliTest, ExitCodes) {
    const std::string expansion = Sample("e.tvd", "expansion", "zh");
    const std::string base = Sample("b.tvd", "base", "zh");
    std::ofstream(Path("junk.tvd")) << "junk";
    struct Case {
        std::string args;
        int exitCode;
    };
    // Value 3 for Force 0 field 4 is refused with 3, while x is not a number at all and gives 1;
    // value 2 is accepted. A trailing comma in a table list is an error too, and so is CSV output
    // of more than one table.
    const Case cases[] = {
        {"", 1},
        {"dump " + expansion + " NoSuchTable", 1},
        {"dump " + expansion + " Force,NoSuchTable", 1},
        {"dump " + expansion + " Force,", 1},
        {"dump " + expansion + " Force,General --format csv", 1},
        {"dump " + Path("junk.tvd") + " Force", 2},
        {"get " + Path("missing.tvd") + " Force 0 1", 2},
        {"set " + expansion + " Force 0 4 3 -o " + Path("x.tvd"), 3},
        {"set " + expansion + " Force 0 4 x", 1},
        {"import " + expansion + " " + base + " --tables 0", 3},
        {"import " + expansion + " " + expansion + " --tables 13", 1},
        {"set " + expansion + " Force 0 4 2 -o " + Path("ok.tvd"), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Cli(c.args).exitCode, c.exitCode) << c.args;
    // The refused set was given this output path, and it must not leave a file behind.
    EXPECT_FALSE(fs::exists(Path("x.tvd")));
}

TEST_F(CliTest, SetThenGetShowsTheNewValueAndText) {
    const std::string file = Sample("s.tvd", "expansion", "zh");
    // Each set writes to a file of its own through -o, so the second one starts again from the
    // unchanged sample.
    ASSERT_EQ(Cli("set " + file + " Force 0 4 2 -o " + Path("grade.tvd")).exitCode, 0);
    EXPECT_EQ(Cli("get " + Path("grade.tvd") + " Force 0 4").out, "2\t最高位\n");
    // Names the table by its number, 1, while the get below uses Force, so both ways must reach
    // the same table. With --text the argument is taken as the text to show and not as a number.
    ASSERT_EQ(Cli("set " + file + " 1 0 1 新名 --text -o " + Path("name.tvd")).exitCode, 0);
    EXPECT_EQ(Cli("get " + Path("name.tvd") + " Force 0 1").out, "0\t新名\n");
}

TEST_F(CliTest, DumpJsonListsThePageColumnsAndRecordsInUse) {
    const std::string file = Sample("s.tvd", "expansion", "ja");
    const ProgramRun dump = Cli("dump " + file + " Region --lang ja");
    ASSERT_EQ(dump.exitCode, 0);
    // rfind with position 0 looks at the start of the output only, so a result of 0 means that the
    // output begins with this text.
    EXPECT_EQ(dump.out.rfind("{\"columns\":[{\"caption\":\"序号\",\"id\":0}", 0), 0u) << dump.out.substr(0, 80);
    EXPECT_NE(dump.out.find("\"table\":\"Region\""), std::string::npos);
    EXPECT_NE(dump.out.find("\"table_id\":8"), std::string::npos);
    const ProgramRun csv = Cli("dump " + file + " 8 --lang ja --format csv");
    EXPECT_EQ(csv.out.rfind("index,序号,地方,読み,天候,lp24,lp28\r\n", 0), 0u) << csv.out.substr(0, 80);
    // Thirteen line ends are the header row and twelve records.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 13);
}

// The list mixes a name and a number, and the tables must come out in the order asked for, Region
// before Force. The output is compared as parsed JSON, so spacing does not matter.
TEST_F(CliTest, DumpOfAListHasEachTableAsItsOwnDumpHas) {
    const std::string file = Sample("s.tvd", "expansion", "ja");
    const nlohmann::json region = nlohmann::json::parse(Cli("dump " + file + " Region --lang ja").out);
    const nlohmann::json force = nlohmann::json::parse(Cli("dump " + file + " Force --lang ja").out);
    const nlohmann::json list = nlohmann::json::parse(Cli("dump " + file + " Region,1 --lang ja").out);
    EXPECT_EQ(list, (nlohmann::json{{"tables", {region, force}}}));
}

TEST_F(CliTest, LwEncodeAndDecodeGiveTheBytesBack) {
    std::ofstream text(Path("text.txt"));
    // The lines repeat after every 97, which gives the encoder long matches to work with.
    for (int i = 0; i < 20000; ++i) text << "record " << i % 97 << " of the table\n";
    // The stream lives until the end of the test, so it has to be closed here for the program to
    // see the whole file.
    text.close();
    ASSERT_EQ(Cli("lw encode " + Path("text.txt") + " " + Path("text.lw")).exitCode, 0);
    ASSERT_EQ(Cli("lw decode " + Path("text.lw") + " " + Path("back.txt")).exitCode, 0);
    EXPECT_TRUE(ReadFile(Path("text.txt")) == ReadFile(Path("back.txt")));
    // The exit code of the lw commands is the number of the LW result. A missing input therefore
    // gives 4 here, where info gives 2.
    EXPECT_EQ(Cli("lw decode " + Path("text.txt") + " " + Path("x")).exitCode, 3);
    EXPECT_EQ(Cli("lw decode " + Path("missing") + " " + Path("x")).exitCode, 4);
}

TEST_F(CliTest, LwFailuresExitWithTheResultAndSayWhatItMeans) {
    std::ofstream(Path("text.txt")) << std::string(4000, 'a');
    std::ofstream every(Path("every-byte.bin"), std::ios::binary);  // no byte repeats: no gain
    for (int b = 0; b < 256; ++b) every.put(static_cast<char>(b));
    every.close();
    std::ofstream(Path("empty.txt")).close();
    struct Case {
        std::string args;
        int result;
        std::string meaning;
    };
    // Each row brings about one result. For 5 the output path is the test's folder itself, which
    // cannot be opened as a file; text.txt is fit for encoding, so nothing else can fail first.
    const Case cases[] = {
        {"encode " + Path("every-byte.bin") + " " + Path("x"), 1, "would not be shorter"},
        {"decode " + Path("text.txt") + " " + Path("x"), 3, "not an LW container"},
        {"decode " + Path("missing") + " " + Path("x"), 4, "input file"},
        {"encode " + Path("text.txt") + " " + folder_.Path().string(), 5, "output file"},
        {"encode " + Path("empty.txt") + " " + Path("x"), 6, "the input is empty"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Cli("lw " + c.args);
        EXPECT_EQ(run.exitCode, c.result) << c.args;
        EXPECT_NE(run.err.find(c.meaning), std::string::npos) << c.args << ": " << run.err;
        // The number must be in the message as well as in the exit code.
        EXPECT_NE(run.err.find("(result " + std::to_string(c.result) + ")"), std::string::npos) << run.err;
    }
    const ProgramRun done = Cli("lw encode " + Path("text.txt") + " " + Path("text.lw"));
    EXPECT_EQ(done.exitCode, 0);
    // Success prints nothing on the error output.
    EXPECT_TRUE(done.err.empty()) << done.err;
}

TEST_F(CliTest, ImportCarriesAJapaneseScenarioIntoChineseDataAndSaysWhatWasLost) {
    const std::string chinese = Sample("zh.tvd", "expansion", "zh");
    const std::string japanese = Sample("ja.tvd", "expansion", "ja");
    // Without -o the sample is changed in place. The name has three hiragana and one character
    // that the Chinese data can hold.
    ASSERT_EQ(Cli("set " + japanese + " Province 1 1 さくら山 --text --lang ja").exitCode, 0);
    const std::string out = Path("out.tvd");

    const ProgramRun import = Cli("import " + chinese + " " + japanese + " --tables 0,1,11 -o " + out);
    ASSERT_EQ(import.exitCode, 0) << import.err;
    // The count of 3 is the three hiragana set above, so no other imported text may have lost a
    // character.
    EXPECT_NE(import.err.find("from a Japanese scenario; 3 characters could not be carried over"), std::string::npos)
        << import.err;
    for (const std::string table : {"Region", "Rename"}) {
        const ProgramRun source = Cli("dump " + japanese + " " + table + " --lang ja");
        ASSERT_EQ(source.exitCode, 0);
        // The imported file is read as Chinese and the source as Japanese, yet the dumps must be
        // the same: the texts have to be converted, as bytes merely copied would be read in the
        // wrong language.
        EXPECT_EQ(Cli("dump " + out + " " + table + " --lang zh").out, source.out) << table;
    }
    // Each lost character becomes one question mark, and the one that could be carried keeps its
    // place at the end.
    EXPECT_EQ(Cli("get " + out + " Province 1 1").out, "1\t???山\n");
    EXPECT_EQ(Cli("get " + out + " Province 2 1").out, Cli("get " + japanese + " Province 2 1 --lang ja").out);

    // Named on the command line, the source language is not told from the texts.
    const ProgramRun named = Cli("import " + chinese + " " + japanese + " --tables 1 --source-lang zh -o " + out);
    EXPECT_EQ(named.exitCode, 0) << named.err;
    EXPECT_NE(named.err.find("from a Chinese scenario"), std::string::npos) << named.err;
    // A language the program does not know counts as a wrong argument.
    EXPECT_EQ(Cli("import " + chinese + " " + japanese + " --tables 1 --source-lang xx").exitCode, 1);
}

// The change-set commands, on two copies of one sample whose second has a general edited.
class ChangeCommandsTest : public CliTest {
protected:
    // The base class with its folder_ is built before the members, so Sample can be called in the
    // initialisers. Both files come from seed 11 and differ only by the two edits below, which are
    // written in place. The checks are EXPECT because an ASSERT cannot be used in a constructor.
    ChangeCommandsTest() : a(Sample("a.tvd", "expansion", "zh")), b(Sample("b.tvd", "expansion", "zh")) {
        EXPECT_EQ(Cli("set " + b + " General 3 " + Id(GF::Leadership) + " 88").exitCode, 0);
        EXPECT_EQ(Cli("set " + b + " General 3 " + Id(GF::GivenName) + " 新名 --text").exitCode, 0);
    }

    std::string a;
    std::string b;
};

TEST_F(ChangeCommandsTest, DiffListsTheChangesInTableRecordAndFieldOrder) {
    const ProgramRun diff = Cli("diff " + a + " " + b);
    ASSERT_EQ(diff.exitCode, 0) << diff.err;
    const nlohmann::json changes = nlohmann::json::parse(diff.out)["changes"];
    // The two edits give exactly two changes. GivenName is listed first although the fixture set
    // Leadership first.
    ASSERT_EQ(changes.size(), 2u) << diff.out;
    EXPECT_EQ(changes[0]["table"], "General");
    EXPECT_EQ(changes[0]["table_id"], 5);
    EXPECT_EQ(changes[0]["index"], 3);
    EXPECT_EQ(changes[0]["field"], GF::GivenName);
    EXPECT_EQ(changes[0]["caption"], "名");
    EXPECT_EQ(changes[0]["to_text"], "新名");
    EXPECT_EQ(changes[1]["field"], GF::Leadership);
    EXPECT_EQ(changes[1]["to"], 88);
    EXPECT_EQ(changes[1]["to_text"], "88");
    // Parsing sorts the members of an object by name, so their written order can be checked only
    // on the raw output.
    EXPECT_EQ(diff.out.rfind("{\"changes\":[{\"table\":\"General\",\"table_id\":5,\"index\":3,", 0), 0u);

    const ProgramRun csv = Cli("diff " + a + " " + b + " --format csv --table Force");
    EXPECT_EQ(csv.exitCode, 0);
    // No force differs, so the CSV is the header row alone and the exit code is still 0.
    EXPECT_EQ(csv.out, "table,table_id,index,field,caption,from,to,from_text,to_text\r\n");
    EXPECT_EQ(Cli("diff " + a + " " + a).out, "{\"changes\":[]}\n");
    EXPECT_EQ(Cli("diff " + a + " " + Path("missing.tvd")).exitCode, 2);
}

TEST_F(ChangeCommandsTest, APatchMadeFromACompareTurnsAIntoB) {
    const std::string patch = Path("p.json");
    ASSERT_EQ(Cli("patch make " + a + " " + b + " -o " + patch).exitCode, 0);
    const nlohmann::json document = nlohmann::json::parse(ReadFile(patch));
    EXPECT_EQ(document["version"], 1);
    EXPECT_EQ(document["changes"].size(), 2u);
    const ProgramRun apply = Cli("patch apply " + a + " " + patch + " -o " + Path("c.tvd"));
    ASSERT_EQ(apply.exitCode, 0) << apply.err;
    // Compares the whole files, compressed part included, which asks more than an empty diff
    // would.
    EXPECT_EQ(ReadFile(Path("c.tvd")), ReadFile(b));
}

TEST_F(ChangeCommandsTest, AStaleChangeRefusesThePatchUnlessPartial) {
    const std::string patch = Path("p.json");
    ASSERT_EQ(Cli("patch make " + a + " " + b + " -o " + patch).exitCode, 0);
    // This edit comes after the patch was made, so the old name in the patch is no longer the one
    // in a. The Leadership change in the same patch still fits.
    ASSERT_EQ(Cli("set " + a + " General 3 " + Id(GF::GivenName) + " 甲名 --text").exitCode, 0);
    const std::vector<uint8_t> before = ReadFile(a);

    const ProgramRun refused = Cli("patch apply " + a + " " + patch);
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_NE(refused.err.find("General 3 field " + Id(GF::GivenName) + " (名): the target no longer shows the old value"),
              std::string::npos)
        << refused.err;
    // No -o was given, so an accepted patch would have gone into a itself. One stale change has to
    // keep the good one out as well.
    EXPECT_EQ(ReadFile(a), before);

    const ProgramRun partial = Cli("patch apply " + a + " " + patch + " --partial -o " + Path("p.tvd"));
    EXPECT_EQ(partial.exitCode, 0) << partial.err;
    EXPECT_NE(partial.err.find("refused: General 3"), std::string::npos);
    EXPECT_EQ(Cli("get " + Path("p.tvd") + " General 3 " + Id(GF::Leadership)).out, "88\t88\n");
    // The partial apply took Leadership to 88 and left the name set after the patch was made.
    EXPECT_EQ(Cli("get " + Path("p.tvd") + " General 3 " + Id(GF::GivenName)).out, "3\t甲名\n");
}

// An unreadable patch document exits with 2, unlike a patch that reads well but is refused by the
// data, which exits with 3.
TEST_F(ChangeCommandsTest, ABadPatchIsAFileError) {
    struct Case {
        const char* document;
        const char* message;
    };
    // The last document is a proper patch whose only change has a table and nothing else; changes
    // are counted from 0 in the message.
    const Case cases[] = {
        {"{", "not a JSON document"},
        {R"({"changes":[]})", "not a patch"},
        {R"({"version":9,"changes":[]})", "another version"},
        {R"({"version":1,"changes":[{"table_id":5}]})", "change 0 lacks a member"},
    };
    for (const Case& c : cases) {
        std::ofstream(Path("bad.json"), std::ios::binary) << c.document;
        const ProgramRun run = Cli("patch apply " + a + " " + Path("bad.json"));
        EXPECT_EQ(run.exitCode, 2) << c.document;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(Cli("patch apply " + a + " " + Path("missing.json")).exitCode, 2);
}

// Applied to the file it came from, a dump must change nothing, down to the last byte. Applied to
// a, it must remove the differences, as the fixture edited no table but General.
TEST_F(ChangeCommandsTest, ADumpRoundTripsAndCarriesItsTableToAnotherFile) {
    for (const std::string format : {"csv", "json"}) {
        const std::string dump = Path("general." + format);
        // Written in binary so that the line ends of the dump reach the file as the program
        // printed them.
        std::ofstream(dump, std::ios::binary) << Cli("dump " + b + " General --format " + format).out;
        const ProgramRun apply = Cli("apply " + b + " General " + dump + " -o " + Path("r.tvd"));
        ASSERT_EQ(apply.exitCode, 0) << format << ": " << apply.err;
        EXPECT_EQ(ReadFile(Path("r.tvd")), ReadFile(b)) << format;
        const ProgramRun onA = Cli("apply " + a + " General " + dump + " -o " + Path("ab.tvd"));
        ASSERT_EQ(onA.exitCode, 0) << format << ": " << onA.err;
        EXPECT_EQ(Cli("diff " + Path("ab.tvd") + " " + b).out, "{\"changes\":[]}\n") << format;
    }
}

// As a spreadsheet program saves it: a byte-order mark, CRLF, every field quoted, columns by
// caption, identifier or both, and a text with a comma, quotes and a line break.
TEST_F(ChangeCommandsTest, ASpreadsheetsCsvIsAppliedByItsCells) {
    // The columns are named in three ways: 統率 by caption, Biography by number, and Father by
    // number and caption with a colon between. Inside a quoted field a doubled quote stands for
    // one, and the line break belongs to the text.
    std::ofstream(Path("in.csv"), std::ios::binary)
        << "\xEF\xBB\xBF\"index\",\"統率\",\"" << Id(GF::Biography) << "\",\"" << Id(GF::Father) << ":实父\"\r\n"
        << "\"3\",\"77\",\"甲,\"\"乙\"\"\r\n丙\",\"1\"\r\n";
    const ProgramRun apply = Cli("apply " + a + " General " + Path("in.csv") + " -o " + Path("s.tvd"));
    ASSERT_EQ(apply.exitCode, 0) << apply.err;
    const std::string out = Path("s.tvd");
    EXPECT_EQ(Cli("get " + out + " General 3 " + Id(GF::Leadership)).out, "77\t77\n");
    EXPECT_EQ(Cli("get " + out + " General 3 " + Id(GF::Biography)).out, "3\t甲,\"乙\"\r\n丙\n");
    // The get prints number, tab, text and line end. For general 1 substr(2) cuts off the number
    // and the tab and keeps the line end, which suits the comparison below.
    const std::string fatherName = Cli("get " + out + " General 1 " + Id(GF::Name)).out.substr(2);
    EXPECT_EQ(Cli("get " + out + " General 3 " + Id(GF::Father)).out, "1\t" + fatherName);

    // A label column takes the shown text as well.
    std::ofstream(Path("label.csv"), std::ios::binary)
        << "index,实父\n3," << fatherName.substr(0, fatherName.size() - 1) << "\n";
    ASSERT_EQ(Cli("apply " + a + " General " + Path("label.csv") + " -o " + Path("l.tvd")).exitCode, 0);
    // Given the name as text, the program has to find the general who shows it and store number 1.
    EXPECT_EQ(Cli("get " + Path("l.tvd") + " General 3 " + Id(GF::Father)).out, "1\t" + fatherName);
}

// A cell that the data cannot take exits with 3, while a table that cannot be understood as a
// whole, through its columns or its quoting, exits with 2.
TEST_F(ChangeCommandsTest, CellsThatDoNotFitAreRefused) {
    struct Case {
        const char* csv;
        int exitCode;
        const char* message;
    };
    // An overlong name and a character of four UTF-8 bytes give the same message. The 序号 column
    // does not stand in for index: without a column of that name the rows cannot be matched to
    // records.
    const Case cases[] = {
        {"index,名\n3,很长很长很长很长很长的名字\n", 3, "cannot be written in the data's game language"},
        {"index,名\n3,\xF0\x9F\x98\x80\n", 3, "cannot be written in the data's game language"},
        {"index,实父\n3,没有这个人\n", 3, "does not show it after the others"},
        {"index,性别\n3,5\n", 3, "the field refused the value"},
        {"index,名\n99999,甲\n", 3, "names no record"},
        {"index,没有的列\n3,1\n", 2, "names no field"},
        {"序号\n3\n", 2, "no \"index\" column"},
        {"index,名\n3,\"open\n", 2, "not closed"},
    };
    const std::vector<uint8_t> before = ReadFile(a);
    for (const Case& c : cases) {
        std::ofstream(Path("in.csv"), std::ios::binary) << c.csv;
        const ProgramRun run = Cli("apply " + a + " General " + Path("in.csv"));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.csv;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.csv << ": " << run.err;
        // The commands have no -o, so each one is aimed at a itself. The snapshot is taken once,
        // and a case that wrote anything would fail here and in the cases after it.
        EXPECT_EQ(ReadFile(a), before) << c.csv;
    }
}
