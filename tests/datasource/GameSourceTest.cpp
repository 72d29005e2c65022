#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "database/GameDataMgr.h"
#include "datasource/GameSource.h"

namespace {

using namespace tavrin;

constexpr uint32_t kStampOffset = 528;  // of the global record

uint8_t* Stamp(CGameDataMgr& mgr) { return mgr.Database().Member(DbMember::ChangeStamp); }

// A game scripted to run or end, to move on or not, and to show its tables or not.
class ScriptedLink final : public GameLink {
public:
    bool open = false;
    bool exited = false;
    bool changed = false;
    bool tables = true;
    uint32_t version = 8;
    std::vector<uint8_t> stampAtRead;  // the stamp's first byte at each read
    int writes = 0;

    bool IsOpen() const override { return open; }
    AttachResult Attach(std::optional<uint32_t>) override {
        open = true;
        AttachResult result;
        result.status = AttachStatus::Attached;
        return result;
    }
    uint32_t DetectVersion() override { return open ? version : kNoVersion; }
    int Close() override { return open ? (open = false, 1) : 0; }
    bool HasExited() override { return !open || exited; }
    bool ChangedOutside(const CGameDataMgr&) override { return changed; }
    bool FindsTables(const CGameDataMgr&) override { return tables; }
    bool ReadTables(CGameDataMgr& mgr) override {
        stampAtRead.push_back(Stamp(mgr)[0]);
        return true;
    }
    void WriteTables(CGameDataMgr&) override { ++writes; }
};

class GameSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(source.Attach(std::nullopt));
        ASSERT_EQ(source.DetectVersion(), 8u);
    }

    ScriptedLink link;
    GameSource source{link};
    CGameDataMgr mgr;
};

}  // namespace

// A load reads every table whatever the manager held, as the version detected.
TEST_F(GameSourceTest, LoadReadsTheGameAnew) {
    Stamp(mgr)[0] = 0x5A;
    ASSERT_TRUE(source.Load(mgr).IsDone());
    EXPECT_EQ(link.stampAtRead, std::vector<uint8_t>({0}));
    EXPECT_EQ(mgr.VersionIndex(), 8u);
    EXPECT_EQ(source.Describe().kind, kSourceMemory);
    EXPECT_EQ(source.Describe().version, 8u);
    EXPECT_TRUE(source.Describe().file.empty());
}

TEST_F(GameSourceTest, LoadRefusals) {
    link.tables = false;
    EXPECT_EQ(source.Load(mgr).status, SourceStatus::NoTables);
    EXPECT_TRUE(link.stampAtRead.empty());

    link.tables = true;
    link.exited = true;
    EXPECT_TRUE(source.HasGone());
    EXPECT_EQ(source.Load(mgr).status, SourceStatus::Gone);
    EXPECT_TRUE(link.stampAtRead.empty());
}

// A save writes only into a game that runs and has not moved on since its tables were read, and
// then keeps the stamp the data carry.
TEST_F(GameSourceTest, SaveChecksTheChangeStamp) {
    uint8_t* global = mgr.Database().Record(kGlobalInfo, 0);
    for (int i = 0; i < 16; ++i) global[kStampOffset + i] = static_cast<uint8_t>(i + 1);

    link.changed = true;
    EXPECT_TRUE(source.ChangedOutside(mgr));
    EXPECT_EQ(source.Save(mgr).status, SourceStatus::ChangedOutside);
    EXPECT_EQ(link.writes, 0);
    EXPECT_EQ(Stamp(mgr)[0], 0);

    link.changed = false;
    ASSERT_TRUE(source.Save(mgr).IsDone());
    EXPECT_EQ(link.writes, 1);
    EXPECT_EQ(std::memcmp(Stamp(mgr), global + kStampOffset, 16), 0);

    link.exited = true;
    EXPECT_EQ(source.Save(mgr).status, SourceStatus::Gone);
    EXPECT_EQ(link.writes, 1);
}
