/*
 * Tests the ad settings from raw option strings up to a fetched configuration. AdConfig fetches
 * through a remote provider, splits strings such as "a=1;b=2" into pairs, fills its switches and
 * pacing numbers from them and announces itself on the message bus. The fixture's remote plays the
 * service, with values and a status set before the fetch. The bidding flag, the retry counter and
 * the cached table are static, so they outlast a single configuration object.
 */
#include "ad_remote_fixture.h"
#include "foundation/message_bus.h"

#include <gtest/gtest.h>

using VelmorSDK::AdConfig;

namespace {
struct Case {
    const char* text;
    AdConfig::Pairs pairs;
};
} // namespace

// A piece is kept when cutting it at the equals signs gives exactly two parts: "a=1" gives two,
// "x" one and "url=a=b" three. Either part may be empty. Order and duplicates survive, which lets
// later readers choose the last pair.
TEST(AdOptionStrings, PiecesSplitWithoutTrimmingAndMalformedOnesDrop) {
    const Case cases[] = {
        {"", {}},
        {"a=1;b=2", {{"a", "1"}, {"b", "2"}}},
        {" a = 1 ;", {{" a ", " 1 "}}},                     // no trimming; the empty last piece drops
        {"times=;x", {{"times", ""}}},                      // an empty value still has two parts
        {"url=a=b;k=v", {{"k", "v"}}},                      // two signs: dropped whole
        {"=v;k=;;k=2", {{"", "v"}, {"k", ""}, {"k", "2"}}}, // duplicates stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdConfig::ParserParams(c.text), c.pairs) << c.text;
}

TEST(AdOptionStrings, IntegersReadWholeOrTakeTheFallback) {
    EXPECT_EQ(AdConfig::ParseInt("8", 3), 8);
    EXPECT_EQ(AdConfig::ParseInt("-2", 3), -2);
    // The whole text must be a number: trailing letters, a leading space or a fraction bring the
    // fallback, and so does a value too large for a 32-bit int.
    for (const char* bad : {"", "x", "8x", " 8", "2.5", "99999999999"})
        EXPECT_EQ(AdConfig::ParseInt(bad, 3), 3) << bad;
}

TEST(AdConfiguration, ProvidersSwitchesAndPacingFromTheFetch) {
    AdRemoteFixture f;
    f.remote.values = {{"ad_provider", "admob=1;fb=0;own=1"},
                       {"ad_opts", "banner_on=1;full_on=0;rewardedvideo_on=1;full_on=1"},
                       {"full_opts_extra", "times=x;video_menu=5;delay=2;delay=4"}};
    AdConfig* announced = nullptr;
    // Listening has to start before the fetch, which sends the message. The listener is removed
    // afterwards because the bus is shared and the lambda refers to a local variable.
    auto id = VelmorSDK::PubSub::bus().AddListener<AdConfig*>(AdConfig::AD_CONFIG_INITED,
                                                              [&](AdConfig* c) { announced = c; });
    AdConfig config;
    f.fetch(config);
    VelmorSDK::PubSub::bus().RemoveListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, id);

    EXPECT_EQ(announced, &config);
    EXPECT_TRUE(config.isInit);
    // "fb=0" is left out, and the others keep the order of the string.
    EXPECT_EQ(config.providers, (std::vector<std::string>{"admob", "own"}));
    EXPECT_TRUE(config.showBanner && config.showInterstitial && config.showRewardedVideo); // last pair wins
    // Malformed and absent differ: "times=x" is present but unreadable and gives 3, while a
    // missing key gives 0. Of the two delays, 2 and 4, the later one counts.
    EXPECT_EQ(config.showInterval, 3);   // malformed: its fallback
    EXPECT_EQ(config.showVideoTimes, 0); // absent: 0, not 100
    EXPECT_EQ(config.menuVideoInterval, 5);
    EXPECT_EQ(config.delay, 4);
    EXPECT_EQ(config.resumeVideo, 0);
}

TEST(AdConfiguration, EmptyProviderListIsAnnouncedButNotParsed) {
    AdRemoteFixture f;
    f.remote.values = {{"ad_opts", "banner_on=1"}};
    int announced = 0;
    auto id = VelmorSDK::PubSub::bus().AddListener<AdConfig*>(AdConfig::AD_CONFIG_INITED,
                                                              [&](AdConfig*) { ++announced; });
    AdConfig config;
    f.fetch(config);
    VelmorSDK::PubSub::bus().RemoveListener<AdConfig*>(AdConfig::AD_CONFIG_INITED, id);
    EXPECT_EQ(announced, 1);
    // The message alone doesn't mean that settings are there: with no providers the options stay
    // unparsed, so a listener has to look at isInit.
    EXPECT_FALSE(config.isInit);
    EXPECT_TRUE(config.providers.empty());
}

TEST(AdConfiguration, FailedFetchAnnouncesNothingAndReadsEmpty) {
    AdRemoteFixture f;
    f.remote.values = {{"ad_provider", "admob=1"}};
    // The value is present at the service, so the empty answers below come from the failed status
    // and not from a missing key.
    f.remote.status = platform::AdRemoteConfig::Status::Failure;
    AdConfig config;
    EXPECT_EQ(config.GetValue("ad_provider"), ""); // nothing before Init
    f.fetch(config);
    EXPECT_FALSE(config.isInit);
    EXPECT_FALSE(config.remoteConfig->ready());
    EXPECT_EQ(config.GetValue("ad_provider"), "");
}

TEST(AdConfiguration, BiddingReadsTheBiddingGroups) {
    AdRemoteFixture f;
    f.remote.values = {{"bidding_opts", "admob=1"},
                       {"ad_provider", "admob=1"},
                       {"ad_provider_abid", "admobbid=1;fb=1"},
                       {"banner_opts", "admob_b=1"},
                       {"banner_opts_abid", "admobbid_b=5"},
                       {"full_opts", "admob_f=1"},
                       {"full_opts_abid", "admobbid_f=6"},
                       {"video_opts", "admob_v=1"},
                       {"video_opts_abid", "admobbid_v=7"}};
    AdConfig config;
    f.fetch(config);
    // "admob=1" in the bidding options raises the static flag, and from then on the groups ending
    // in "_abid" are read. Both variants are filled with different numbers, so a mix-up would
    // show.
    EXPECT_TRUE(AdConfig::hasAdmobBidding);
    EXPECT_EQ(config.providers, (std::vector<std::string>{"admobbid", "fb"}));
    EXPECT_EQ(config.GetBannerOpts(), (AdConfig::Pairs{{"admobbid_b", "5"}}));
    EXPECT_EQ(config.GetInterstitialOpts(), (AdConfig::Pairs{{"admobbid_f", "6"}}));
    EXPECT_EQ(config.GetVideoOpts(), (AdConfig::Pairs{{"admobbid_v", "7"}}));
    // The option getters look at the flag when called, so clearing it brings back the plain group
    // without a new fetch. It also keeps the static flag from leaking into later tests.
    AdConfig::hasAdmobBidding = false;
    EXPECT_EQ(config.GetVideoOpts(), (AdConfig::Pairs{{"admob_v", "1"}}));
}

TEST(AdRemoteProvider, EmptyProviderAnswersCountOncePerWindowUntilTheServiceAnswers) {
    AdRemoteFixture f;
    float now = 1;
    // The clock reads the local variable by reference, so changing it moves time without waiting.
    VelmorSDK::ServiceRemoteConfig::appTime = [&] { return now; };
    AdConfig config;
    f.fetch(config);
    // The cast is unchecked and relies on the fetch having put a ServiceRemoteConfig there.
    auto& provider = static_cast<VelmorSDK::ServiceRemoteConfig&>(*config.remoteConfig);
    for (int i = 0; i < 5; ++i)
        provider.GetValue("ad_provider");                     // within one second: one count
    EXPECT_EQ(VelmorSDK::ServiceRemoteConfig::retryTimes, 1); // the fetch's own read, then nothing
    f.remote.values["ad_provider"] = "admob=1";
    // Moved well past the first reading, so a further empty answer could count again; a real
    // answer instead marks the service as available.
    now = 10;
    provider.GetValue("ad_provider");
    EXPECT_TRUE(provider.isAvailable);
    f.remote.values["ad_provider"] = "";
    // Twenty empty answers, 4 seconds apart, would raise the counter if the earlier answer had not
    // settled the matter.
    for (int i = 0; i < 20; ++i, now += 4)
        provider.GetValue("ad_provider");
    EXPECT_EQ(VelmorSDK::ServiceRemoteConfig::retryTimes, 1); // a proven service never counts again
}

TEST(AdRemoteProvider, CachedTableAnswersWithItsFirstRow) {
    // The table is static, so it is reset before and after. Two rows share the key "k" to show
    // that the search stops at the first, and an unknown key gives an empty text.
    VelmorSDK::RemoteConfigProvider::Reset();
    VelmorSDK::RemoteConfigProvider::configs = {{"k", "", "first", "", ""}, {"k", "", "second", "", ""}};
    EXPECT_EQ(VelmorSDK::RemoteConfigProvider::GetValueFromCache("k"), "first");
    EXPECT_EQ(VelmorSDK::RemoteConfigProvider::GetValueFromCache("none"), "");
    VelmorSDK::RemoteConfigProvider::Reset();
}
