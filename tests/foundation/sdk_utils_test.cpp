/*
 * Checks that file writing creates missing folders and replaces old content, and that settings are
 * read from JSON or left alone on failure. The settings are static, so the fixture puts known
 * values back around each test.
 */
#include "foundation/sdk/velmor_config.h"
#include "foundation/sdk/velmor_utils.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

using VelmorSDK::Config;
using VelmorSDK::VelmorUtils;

TEST(VelmorUtils, CreateFileMakesFoldersAndReplacesWhole) {
    namespace fs = std::filesystem;
    // Runs of other builds may share the temporary folder.
    const fs::path root = fs::temp_directory_path() / ("lw_sdk_create_file_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string path = (root / "a" / "b" / "file").string();
    // The second text is shorter, so bytes left over from the first would show up in the
    // comparison.
    const std::string first = "first, longer text", second = "second";
    VelmorUtils::CreateFile(path,
                            std::span(reinterpret_cast<const std::uint8_t*>(first.data()), first.size()));
    VelmorUtils::CreateFile(path,
                            std::span(reinterpret_cast<const std::uint8_t*>(second.data()), second.size()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "second");
    EXPECT_FALSE(fs::exists(path + ".part"));
    fs::remove_all(root);
}

class ConfigTest : public ::testing::Test {
protected:
    // Starts with a timeout of 10, so a test can tell a value reset to 0 from one that was kept.
    void SetUp() override { Config::UpdateConfig({0, 0, 10}); }
    void TearDown() override { Config::UpdateConfig({0, 0, 10}); }
};

TEST_F(ConfigTest, AbsentKeysReadAsZero) {
    Config::InitFromText(R"({"BannerPosition": 1})");
    EXPECT_EQ(Config::BANNER_POSITION, 1);
    EXPECT_EQ(Config::AD_ORIENTATION, 0);
    EXPECT_EQ(Config::BIDDING_TIMEOUT, 0);
}

TEST_F(ConfigTest, UnreadableOrMissingResourceKeepsTheSettings) {
    // Both calls must throw and still leave the timeout of 10 from SetUp in place.
    EXPECT_THROW(Config::InitFromText("not json"), std::runtime_error);
    EXPECT_THROW(Config::Init("/nonexistent-resources"), std::runtime_error);
    EXPECT_EQ(Config::BIDDING_TIMEOUT, 10);
}
