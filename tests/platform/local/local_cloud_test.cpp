#include "platform/local/cloud_names.h"
#include "platform/local/local_cloud_database.h"
#include "platform/local/local_cloud_file_store.h"
#include "platform/local/local_social_login.h"
#include "platform/storage/files.h"
#include "platform/temp_folder.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

using namespace platform;
using platform::local::LocalCloudDatabase;
using platform::local::LocalCloudFileStore;
using platform::local::LocalSocialLogin;

namespace {

// Gives each test its own cloud folder and device folder. The queue is cleared on both sides of a
// test because it is shared by the process, and waiting callbacks may hold references to locals of
// a test that has ended.
class LocalCloud : public ::testing::Test {
protected:
    void SetUp() override { MainQueue::clear(); }
    void TearDown() override { MainQueue::clear(); }
    // Runs frames until the queue is empty.
    static void settle() {
        // The limit of 10 frames stops a callback that keeps posting new work from hanging the
        // test.
        for (int i = 0; i < 10 && !MainQueue::empty(); ++i)
            MainQueue::runPending();
    }
    // Plays the shared service: objects opened on this path see each other's data, while data
    // below holds what belongs to one device.
    TempFolder cloud;
    TempFolder data;
};

const CloudDatabase::Path kTable{"LEADERBOARD", "ALLTIMELIST", "World"};

// Addresses one child of one row: child("p1", "score") gives LEADERBOARD, ALLTIMELIST, World, p1,
// score.
CloudDatabase::Path child(const std::string& key, const std::string& name) {
    auto path = kTable;
    path.push_back(key);
    path.push_back(name);
    return path;
}

// Writes a complete row, one child per call. A failing ASSERT here leaves only this helper, so the
// test itself goes on.
void writeRow(LocalCloudDatabase& db, const std::string& key, std::int64_t score) {
    ASSERT_TRUE(db.setValueNow(child(key, "name"), "n" + key).ok);
    ASSERT_TRUE(db.setValueNow(child(key, "picture"), std::int64_t{1}).ok);
    ASSERT_TRUE(db.setValueNow(child(key, "score"), score).ok);
}

std::vector<std::string> keys(const std::vector<CloudDatabase::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row.key);
    return out;
}

} // namespace

TEST_F(LocalCloud, TwoGamesOnOneFolderSeeEachOthersRows) {
    LocalCloudDatabase first(cloud.path());
    LocalCloudDatabase second(cloud.path());
    bool written = false;
    first.setValue(child("a", "score"), std::int64_t{7}, [&](ServiceResult r) { written = r.ok; });
    EXPECT_FALSE(written) << "answers come on a later frame";
    settle();
    ASSERT_TRUE(written);

    std::vector<CloudDatabase::Row> seen;
    // The query names the child to order by, an optional lowest value and a row limit, where 0
    // means no limit.
    second.query(kTable, {"score", std::nullopt, 0}, [&](ServiceResult r, auto rows) {
        ASSERT_TRUE(r.ok);
        seen = std::move(rows);
    });
    settle();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, "a");
    // Both at() and std::get throw if the child is missing or came back with another type, so this
    // also checks that the number stayed a number.
    EXPECT_EQ(std::get<std::int64_t>(seen[0].children.at("score")), 7);
}

TEST_F(LocalCloud, OrderedQueriesTakeStartAtAndTheLastRows) {
    LocalCloudDatabase db(cloud.path());
    // p2 and p4 share the score 500 on purpose: equal scores must come out in key order.
    for (auto [key, score] : {std::pair{"p1", 900}, {"p2", 500}, {"p3", 100}, {"p4", 500}, {"p5", 700}})
        writeRow(db, key, score);
    // Without a score this row has no place in the order, so p6 is missing from every expected
    // list below.
    ASSERT_TRUE(db.setValueNow({"LEADERBOARD", "ALLTIMELIST", "World", "p6", "name"}, "only a name").ok);

    // Rows come in ascending order and a limit keeps the last ones, so a limit of 2 gives p5 with
    // 700 and p1 with 900. The start value is inclusive: 500 keeps p2 and p4. A limit above the
    // number of matches changes nothing, and a start above all scores gives an empty list, not an
    // error.
    struct Case {
        std::optional<CloudDatabase::Value> startAt;
        int limit;
        std::vector<std::string> expected;
    } cases[] = {
        {std::nullopt, 0, {"p3", "p2", "p4", "p5", "p1"}},
        {std::int64_t{500}, 0, {"p2", "p4", "p5", "p1"}},
        {std::nullopt, 2, {"p5", "p1"}},
        {std::int64_t{600}, 10, {"p5", "p1"}},
        {std::int64_t{1000}, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<CloudDatabase::Row> rows;
        ASSERT_TRUE(db.queryNow(kTable, {"score", c.startAt, c.limit}, rows).ok);
        EXPECT_EQ(keys(rows), c.expected);
        // Starts at a value no count can have, so a call that leaves it untouched fails even where
        // 0 is expected.
        std::int64_t count = -1;
        ASSERT_TRUE(db.countNow(kTable, {"score", c.startAt, c.limit}, count).ok);
        EXPECT_EQ(count, static_cast<std::int64_t>(c.expected.size()));
        for (const auto& row : rows)
            EXPECT_EQ(row.children.size(), 3u) << "a row brings all its children";
    }
}

// Ranks are counted through value buckets: rows that move between buckets, negative scores, scores on
// a bucket's edges and a text score must all count as a plain walk of the rows would.
TEST_F(LocalCloud, CountsFromAValueMatchAWalkOfTheRows) {
    LocalCloudDatabase db(cloud.path());
    std::map<std::string, CloudDatabase::Value> scores;
    // Writes each score to the database and to a plain map, which is the reference for the counts
    // below. Writing a key again overwrites it in both.
    const auto set = [&](const std::string& key, CloudDatabase::Value score) {
        ASSERT_TRUE(db.setValueNow(child(key, "score"), score).ok);
        scores[key] = score;
    };
    // Spreads 60 different scores between -5000 and 14999. For example, p0 gets -5000, and p17
    // gets 21029 % 20000 - 5000 = -3971.
    for (std::int64_t i = 0; i < 60; ++i)
        set("p" + std::to_string(i), (i * 1237) % 20000 - 5000);
    set("edge1", std::int64_t{4095});
    set("edge2", std::int64_t{4096});
    set("top", std::numeric_limits<std::int64_t>::max());
    set("p3", std::int64_t{19000}); // moves to another bucket
    set("p4", std::string{"text"});
    // The start values include scores that are stored, where an off-by-one at the boundary would
    // show. From 19000 the walk finds p3, top and the text of p4, so the count must be 3.
    for (std::int64_t from :
         {std::int64_t{-5000}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{4095}, std::int64_t{4096},
          std::int64_t{12345}, std::int64_t{19000}, std::numeric_limits<std::int64_t>::max()}) {
        std::int64_t walked = 0;
        for (const auto& [key, score] : scores) {
            // Null when the score is text.
            const auto* n = std::get_if<std::int64_t>(&score);
            walked += !n || *n >= from; // text sorts above every number
        }
        std::int64_t counted = -1;
        ASSERT_TRUE(db.countNow(kTable, {"score", CloudDatabase::Value{from}, 0}, counted).ok);
        EXPECT_EQ(counted, walked) << from;
    }
}

TEST_F(LocalCloud, RewritingAChildReplacesItAndTablesStayApart) {
    LocalCloudDatabase db(cloud.path());
    // The second write must replace the score 10 with 30 and not add a row. The same key in
    // MONTHLIST with score 5 must not show up here.
    writeRow(db, "p1", 10);
    writeRow(db, "p1", 30);
    ASSERT_TRUE(db.setValueNow({"LEADERBOARD", "MONTHLIST", "World", "p1", "score"}, std::int64_t{5}).ok);
    std::vector<CloudDatabase::Row> rows;
    ASSERT_TRUE(db.queryNow(kTable, {"score", std::nullopt, 0}, rows).ok);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(rows[0].children.at("score")), 30);
}

TEST_F(LocalCloud, NamesThatLeaveTheirPlaceAreRefused) {
    LocalCloudDatabase db(cloud.path());
    // Covers both dot names, the empty name, both kinds of slash and an embedded NUL, which needs
    // the explicit length 3 to stay in the string.
    for (const std::string& bad :
         std::vector<std::string>{"..", ".", "", "a/b", "a\\b", std::string("a\0b", 3)}) {
        EXPECT_FALSE(db.setValueNow({"LEADERBOARD", "ALLTIMELIST", bad, "id", "score"}, std::int64_t{1}).ok)
            << bad;
        // In an object name the slash is the normal separator, so a/b simply gives two valid parts
        // there. As a single database path part it is refused above.
        if (bad != "a/b") {
            EXPECT_TRUE(local::splitObjectName("user_game_data/" + bad + "/x").empty()) << bad;
        }
    }
    EXPECT_TRUE(local::splitObjectName("user_game_data/../x").empty());
    // A leading slash would make the first part empty.
    EXPECT_TRUE(local::splitObjectName("/user_game_data/x").empty());
    EXPECT_EQ(local::splitObjectName("user_game_data/fb_12.bin").size(), 2u);
}

TEST_F(LocalCloud, PlannedFailureWritesNothing) {
    LocalCloudDatabase db(cloud.path());
    db.delivery().setFailing(true);
    ServiceResult result;
    db.setValue(child("a", "score"), std::int64_t{1}, [&](ServiceResult r) { result = r; });
    settle();
    EXPECT_FALSE(result.ok);
    std::vector<CloudDatabase::Row> rows;
    // This direct read succeeds while failing is still switched on, so an empty result means that
    // nothing was stored, not that the read was refused.
    ASSERT_TRUE(db.queryNow(kTable, {"score", std::nullopt, 0}, rows).ok);
    EXPECT_TRUE(rows.empty());
}

TEST_F(LocalCloud, FileStoreMovesBytesAndMetadataBetweenGames) {
    LocalCloudFileStore first(cloud.path());
    LocalCloudFileStore second(cloud.path());
    // The length 20 covers the 19 written characters and the closing NUL of the literal. The
    // payload thus holds a line break, a NUL and a byte that is not valid UTF-8, which a
    // text-based copy could damage.
    const std::string bytes = std::string("{\"UserInfo\":\"x\"}\n\x01\xff", 20);
    ASSERT_TRUE(writeFileAtomically(data / "save.bin", bytes));
    // The keys are deliberately not in alphabetical order, so a store that sorted them would fail
    // the comparison below.
    const CloudFileStore::Metadata meta{{"classicLevel", "12"}, {"brilliance", "300"}, {"userName", "Ann"}};

    ServiceResult up;
    first.upload("user_game_data/fb_1.bin", data / "save.bin", meta, [&](ServiceResult r) { up = r; });
    settle();
    ASSERT_TRUE(up.ok) << up.message;

    CloudFileStore::Metadata read;
    second.metadata("user_game_data/fb_1.bin", [&](ServiceResult r, auto m) {
        ASSERT_TRUE(r.ok);
        read = m;
    });
    settle();
    EXPECT_EQ(read, meta) << "keys keep their order";

    ServiceResult down;
    second.download("user_game_data/fb_1.bin", data / "copy.bin", [&](ServiceResult r) { down = r; });
    settle();
    ASSERT_TRUE(down.ok);
    EXPECT_EQ(readFile(data / "copy.bin"), bytes);

    // An update replaces the whole set: brilliance and userName must be gone afterwards. Here the
    // second store writes and the first reads, the reverse of the upload.
    const CloudFileStore::Metadata changed{{"classicLevel", "24"}};
    second.updateMetadata("user_game_data/fb_1.bin", changed, [&](ServiceResult r) { up = r; });
    settle();
    ASSERT_TRUE(up.ok);
    first.metadata("user_game_data/fb_1.bin", [&](ServiceResult, auto m) { read = m; });
    settle();
    EXPECT_EQ(read, changed);
}

TEST_F(LocalCloud, MissingObjectsAnswerNotFound) {
    LocalCloudFileStore store(cloud.path());
    std::vector<int> codes;
    // Records 0 for a success, so a call that wrongly succeeds shows up in the list of codes.
    auto note = [&](ServiceResult r) { codes.push_back(r.ok ? 0 : r.code); };
    store.metadata("user_game_data/fb_9.bin", [&](ServiceResult r, auto) { note(r); });
    store.download("user_game_data/fb_9.bin", data / "none.bin", note);
    store.updateMetadata("user_game_data/fb_9.bin", {{"a", "1"}}, note);
    settle();
    // Three equal codes also prove that each of the three calls answered exactly once.
    EXPECT_EQ(codes, (std::vector<int>(3, CloudFileStore::kObjectNotFound)));
    EXPECT_FALSE(std::filesystem::exists(data / "none.bin"));

    ServiceResult bad;
    store.download("user_game_data/../fb_9.bin", data / "none.bin", [&](ServiceResult r) { bad = r; });
    settle();
    EXPECT_FALSE(bad.ok);
    // A malformed name has to be told apart from a missing object, since a caller may take the
    // latter to mean that there is no save yet.
    EXPECT_NE(bad.code, CloudFileStore::kObjectNotFound);
}

TEST_F(LocalCloud, OtherLocalAccountsAreFriends) {
    // A second device folder makes Bob another device on the same cloud.
    TempFolder otherData;
    LocalSocialLogin ann(cloud.path(), data.path());
    LocalSocialLogin bob(cloud.path(), otherData.path());
    const auto annAccount = ann.createAccount("Ann");
    const auto bobAccount = bob.createAccount("");
    EXPECT_NE(annAccount.id, bobAccount.id);
    // An empty name is replaced by a generated one. Searching backwards from position 0 can only
    // match at the start, so this is a prefix test.
    EXPECT_EQ(bobAccount.name.rfind("Player ", 0), 0u);

    std::vector<std::string> offered;
    // Stands in for the account picker: it notes the accounts offered and picks the first, which
    // is Ann's.
    ann.setSheet([&](auto accounts, auto chosen) {
        for (auto& a : accounts)
            offered.push_back(a.id);
        chosen(accounts.front());
    });
    SocialLogin::Login login;
    ann.logIn({"public_profile", "email"}, [&](const SocialLogin::Login& l) { login = l; });
    settle();
    EXPECT_EQ(offered, (std::vector<std::string>{annAccount.id, bobAccount.id}));
    ASSERT_TRUE(login.result.ok);
    EXPECT_EQ(login.userId, annAccount.id);
    EXPECT_TRUE(ann.loggedIn());

    std::string json;
    ann.graph("me/friends?fields=id,name", [&](ServiceResult r, std::string j) {
        ASSERT_TRUE(r.ok);
        json = j;
    });
    settle();
    const auto friends = nlohmann::json::parse(json).at("data");
    // The account that asks is left out of its own friends, so of the two accounts only Bob's
    // remains.
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].at("id"), bobAccount.id);
}

TEST_F(LocalCloud, RestoreFollowsTheDeviceAndCancelIsReported) {
    {
        // This object is gone before the next one is made, so the restored login can only come
        // from the two folders.
        LocalSocialLogin first(cloud.path(), data.path());
        const auto account = first.createAccount("Ann");
        first.setSheet([&](auto, auto chosen) { chosen(account); });
        // The login callback may be left empty, and the choice is still remembered.
        first.logIn({}, {});
        settle();
    }
    LocalSocialLogin again(cloud.path(), data.path());
    SocialLogin::Login restored;
    again.restore([&](const SocialLogin::Login& l) { restored = l; });
    settle();
    EXPECT_TRUE(restored.result.ok);
    EXPECT_EQ(restored.userName, "Ann");

    again.logOut();
    EXPECT_FALSE(again.loggedIn());
    // restored still holds the earlier success, so the check below passes only if this callback
    // runs and reports a failure.
    again.restore([&](const SocialLogin::Login& l) { restored = l; });
    settle();
    EXPECT_FALSE(restored.result.ok) << "a logout forgets the account on this device";

    // An empty choice means that the player closed the sheet without picking an account.
    again.setSheet([](auto, auto chosen) { chosen(std::nullopt); });
    SocialLogin::Login cancelled;
    again.logIn({}, [&](const SocialLogin::Login& l) { cancelled = l; });
    settle();
    EXPECT_FALSE(cancelled.result.ok);
    // The flag sets a cancelled login apart from one that failed for another reason.
    EXPECT_TRUE(cancelled.cancelled);
    std::string json = "untouched";
    ServiceResult graph;
    again.graph("me/friends?fields=id,name", [&](ServiceResult r, std::string j) {
        graph = r;
        json = j;
    });
    settle();
    EXPECT_FALSE(graph.ok) << "no friends without a login";
}
