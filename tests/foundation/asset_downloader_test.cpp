/*
 * Runs an AssetDownloader against a loopback HTTP server and checks what its receivers hear, how
 * many requests a URL costs and what ends up in the cache folder. The fixture points the
 * downloader's static path and client at a folder and client of its own, and clears the client
 * afterwards. A typical test sets the server's replies, queues downloads and calls settle(), which
 * pumps the main queue until the work is done; receivers append to heard, so its order is the
 * order of the calls. The last test sends nothing and feeds error texts straight to the error
 * handler.
 */
#include "foundation/sdk/asset_downloader.h"
#include "foundation/sdk/velmor_utils.h"
#include "loopback_server.h"
#include "platform/main_queue.h"
#include "platform/net/http.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using VelmorSDK::AssetDownloader;

class AssetDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        // Clearing the folder first matters too, since an id can come round again after a run that
        // left files behind.
        dir = fs::temp_directory_path() / ("lw_downloads_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        AssetDownloader::persistentDataPath = dir.string();
        AssetDownloader::http = &client;
    }
    void TearDown() override {
        // The client is a fixture member and dies after TearDown, so the static pointer to it has
        // to go first. Clearing the main queue likewise drops work left by this test before the
        // next one pumps it.
        AssetDownloader::http = nullptr;
        platform::MainQueue::clear();
        fs::remove_all(dir);
    }
    // Frames until the queue is idle.
    void settle() {
        // Both conditions are needed: a task can wait in the list while nothing runs. The cap of
        // 2000 frames, each sleeping at least 1 ms, turns a stalled queue into a failed
        // expectation instead of a hang.
        for (int frame = 0; frame < 2000 && (downloader.isRunning || !downloader.taskList.empty()); ++frame) {
            platform::MainQueue::runPending();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(downloader.isRunning);
    }
    std::string url(const std::string& path) const { return server.url(path); }

    LoopbackServer server;
    platform::HttpClient client;
    fs::path dir;
    // Declared after the server and the client, so it is destroyed before them.
    AssetDownloader downloader;
    std::vector<std::string> heard;
    AssetDownloader::Callback hear = [this](const std::string& v) { heard.push_back(v); };
};

TEST_F(AssetDownloaderTest, OneUrlAskedTwiceIsFetchedOnceForBoth) {
    server.reply("/a", "body");
    downloader.DownloadContent(url("/a"), 0, 3, hear);
    downloader.DownloadContent(url("/a"), 0, 3, [this](const std::string& v) { heard.push_back("2:" + v); });
    settle();
    // The second call joins the task already queued for that URL, so one request serves both
    // receivers, in the order they asked.
    EXPECT_EQ(server.requests("/a"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"body", "2:body"}));
    EXPECT_FALSE(downloader.isRunning);
}

TEST_F(AssetDownloaderTest, FailuresAreRetriedThenDroppedAndTheNextTaskRuns) {
    // An empty body is still a successful answer: it reaches its receiver and is not retried.
    server.reply("/b", "");
    downloader.DownloadContent(url("/missing"), 0, 3, hear);
    downloader.DownloadContent(url("/b"), 0, 3, hear);
    settle();
    // Three retries come on top of the first attempt: 1 + 3 = 4 requests, after which the task is
    // dropped without a call.
    EXPECT_EQ(server.requests("/missing"), 4);
    EXPECT_EQ(heard, (std::vector<std::string>{""})); // only the second, with its empty body
    EXPECT_TRUE(downloader.taskList.empty());
}

TEST_F(AssetDownloaderTest, AFileLandsUnderItsUrlDigestAndCountsAsCached) {
    const std::string pic = url("/pic.png");
    server.reply("/pic.png", "PNG");
    EXPECT_EQ(downloader.GetCachedAssetFilePath(pic), "");
    downloader.DownloadFile(pic, 0.2f, 1, hear);
    settle();
    // The file name is the MD5 of the whole URL, and a file download hands its receiver this local
    // path rather than the body.
    const std::string expected = dir.string() + "/" + VelmorSDK::VelmorUtils::Md5Sum(pic);
    ASSERT_EQ(heard, std::vector<std::string>{expected});
    EXPECT_EQ(downloader.GetCachedAssetFilePath(pic), expected);
    std::ifstream in(expected);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "PNG");
}

TEST_F(AssetDownloaderTest, AFailedWriteIsNotCachedAndDoesNotStallTheQueue) {
    fs::create_directories(dir.parent_path());
    // A plain file at the folder's path makes it impossible to store anything beneath it, so the
    // fetch succeeds but the write fails. The temporary stream closes at the end of the statement,
    // before the download starts.
    std::ofstream(dir.string()) << "a file where the folder should be";
    server.reply("/file", "x");
    server.reply("/text", "after");
    downloader.DownloadFile(url("/file"), 0, 0, hear);
    downloader.DownloadContent(url("/text"), 0, 0, hear);
    settle();
    EXPECT_EQ(heard, std::vector<std::string>{"after"});
    EXPECT_EQ(downloader.GetCachedAssetFilePath(url("/file")), "");
    fs::remove(dir);
}

TEST_F(AssetDownloaderTest, AHalfWrittenLeftoverIsNotCached) {
    const std::string half = url("/half");
    fs::create_directories(dir);
    // The stream cannot create folders, hence the call above. The leftover sits beside the final
    // path, so a cache check must look for the exact name without the suffix.
    std::ofstream(downloader.CachePath(half) + ".part") << "half";
    EXPECT_FALSE(downloader.IsAssetCached(half));
}

TEST_F(AssetDownloaderTest, AThrowingReceiverDoesNotStopTheOthersOrTheQueue) {
    server.reply("/a", "one");
    server.reply("/b", "two");
    // The throwing receiver is first on the task for /a; hear behind it must still get "one", and
    // the separate task for /b shows that the queue moves on.
    downloader.DownloadContent(url("/a"), 0, 0, [](const std::string&) { throw std::runtime_error("bad"); });
    downloader.DownloadContent(url("/a"), 0, 0, hear);
    downloader.DownloadContent(url("/b"), 0, 0, hear);
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
}

TEST_F(AssetDownloaderTest, AnErrorTextIsAFailedAttempt) {
    AssetDownloader::http = nullptr; // nothing is sent; the errors below stand for the answers
    downloader.DownloadContent("http://nowhere/x", 0, 1, hear);
    // Puts the downloader by hand into the state of a request in flight, which the error handler
    // works from.
    downloader.currentTask = downloader.taskList.front();
    downloader.isRunning = true;
    // Uses up the single retry: the count falls from 1 to 0 and the task stays listed. The next
    // error finds 0 left and removes it from both the list and the dictionary.
    downloader.OnReqErrorCallback("timed out");
    EXPECT_FALSE(downloader.isRunning);
    ASSERT_EQ(downloader.taskList.size(), 1u) << "one retry left";
    EXPECT_EQ(downloader.taskList.front().retry, 0);
    downloader.OnReqErrorCallback("timed out");
    EXPECT_TRUE(downloader.taskList.empty());
    EXPECT_TRUE(downloader.taskDict.empty());
    EXPECT_FALSE(downloader.currentTask);
    EXPECT_TRUE(heard.empty()) << "a dropped task calls nobody";
    // With no current task, a late error has nothing to act on and must pass quietly.
    downloader.OnReqErrorCallback("late");
    EXPECT_TRUE(heard.empty());
}
