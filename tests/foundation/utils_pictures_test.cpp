/*
 * Tests picture loading from files, the list of theme thumbnails, and number or name lookup in
 * enums. The picture tests copy one real thumbnail into a temporary folder that serves as the
 * texture root, so they control exactly which files exist. SetTexture runs as a scene routine and
 * swaps the sprite a frame later, while thumbnails are listed first and loaded on demand.
 */
#include "engine/core/scene.h"
#include "engine/render/log_capture.h"
#include "engine/render/window.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "foundation/app/ui_control.h"
#include "foundation/utils.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using VelmorGame::Utils;
namespace fs = std::filesystem;

const fs::path kThumbnail = fs::path(LETTERWING_BUILD_DATA_DIR) / "level_image/UI16/autumn_1.png";

// A window for the picture cache, and a folder of its own for picture files.
class Pictures : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart, and clearing the folder first removes what an
    // aborted run left behind.
    Pictures() : folder(fs::temp_directory_path() / ("letterwing-pictures-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "level_image/UI16");
        window.renderer().textures().setRoot(folder.string());
        level_ = spdlog::get_level();
        spdlog::set_level(spdlog::level::info);
    }
    ~Pictures() override {
        spdlog::set_level(level_);
        fs::remove_all(folder);
    }
    // Copies the same PNG under the name asked for, so notes.txt and readme.txt hold a real
    // picture and can be refused only by their name.
    fs::path picture(const std::string& name) {
        fs::path to = folder / name;
        fs::copy_file(kThumbnail, to, fs::copy_options::overwrite_existing);
        return to;
    }

    fs::path folder;
    engine::Window window{{"pictures", {540, 960}, true, false}};
    engine::Scene scene;
    LogCapture log;

private:
    spdlog::level::level_enum level_;
};

TEST_F(Pictures, SetTextureLoadsAFileOnTheNextFrameAndKeepsTheImageOnAFailure) {
    const std::string file = picture("avatar.png").string();
    // A loaded file is known by its path without the extension.
    const std::string cached = (folder / "avatar").string();
    struct Case {
        std::string url;
        std::string sprite; // afterwards
    };
    const Case cases[] = {
        {file, cached},
        {"file://" + file, cached},
        {(folder / "absent.png").string(), "before"},
        {picture("notes.txt").string(), "before"},
    };
    for (const auto& c : cases) {
        engine::Node& node = scene.create("uiImage");
        auto& image = node.add<engine::Image>();
        // A sprite set beforehand shows whether a failed load leaves the image alone.
        image.setSprite("before");
        scene.routines().start(node, Utils::SetTexture(node.handle(), c.url));
        EXPECT_EQ(image.sprite(), "before") << c.url << ": not inside the call";
        scene.step(1.0f / 60);
        EXPECT_EQ(image.sprite(), c.sprite) << c.url;
        node.destroy();
    }
    EXPECT_NE(log.text().find("Cannot open file " + (folder / "absent.png").string()), std::string::npos);
    engine::Node& node = scene.create("uiImage");
    auto& image = node.add<engine::Image>();
    scene.routines().start(node, Utils::SetTexture(node.handle(), file));
    scene.step(1.0f / 60);
    EXPECT_EQ(image.pictureSize(), glm::ivec2(180, 320));
}

TEST_F(Pictures, ThemeThumbnailsAreEveryPictureOfTheirFolderByName) {
    // The later name is created first, so the sorted result does not just repeat the order of
    // creation.
    picture("level_image/UI16/spring_2.png");
    picture("level_image/UI16/autumn_1.png");
    picture("level_image/UI16/readme.txt");
    auto sprites = UIControl::GetAllGameBgSprite();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "autumn_1");
    EXPECT_EQ(sprites[1].name, "spring_2");
    EXPECT_EQ(sprites[1].picture, nullptr) << "loaded when first asked for";

    UIControl control;
    control.Sprites = sprites;
    const engine::Texture* spring = control.GetGameThemeSmallImg("spring_2");
    ASSERT_NE(spring, nullptr);
    // The same pointer comes back, so the picture loaded by the first request is reused.
    EXPECT_EQ(control.GetGameThemeSmallImg("spring_2"), spring);
    EXPECT_EQ(control.GetGameThemeSmallImg("summer_9"), nullptr);

    fs::remove_all(folder / "level_image");
    EXPECT_TRUE(UIControl::GetAllGameBgSprite().empty());
    EXPECT_NE(log.text().find("level_image/UI16"), std::string::npos) << "the failure names the folder";
}

// The gap between 1 and 4 leaves numbers such as 2 that match no member.
enum class Kind { Coin = 1, Gem = 4 };

} // namespace

// A specialisation has to be declared in a namespace that encloses foundation, which is why the
// unnamed one is closed around it.
template <> struct foundation::EnumMembers<Kind> {
    static constexpr std::pair<std::string_view, Kind> members[] = {{"Coin", Kind::Coin}, {"Gem", Kind::Gem}};
};

namespace {

TEST(Utils, ToEnumReadsMembersByNumberOrExactName) {
    // The second argument is the fallback, so where a match is due each call passes a member other
    // than the expected one.
    EXPECT_EQ(Utils::ToEnum(4, Kind::Coin), Kind::Gem);
    EXPECT_EQ(Utils::ToEnum(2, Kind::Gem), Kind::Gem) << "no member has that number";
    EXPECT_EQ(Utils::ToEnum("Gem", Kind::Coin), Kind::Gem);
    EXPECT_EQ(Utils::ToEnum("gem", Kind::Coin), Kind::Coin) << "case counts";
    EXPECT_EQ(Utils::ToEnum("", Kind::Gem), Kind::Gem);
    using Type = VelmorGame::EventDefine::DebugType;
    EXPECT_EQ(Utils::ToEnum("STAT_INFO", Type::DATA_ACCESS), Type::STAT_INFO);
    EXPECT_EQ(Utils::ToEnum(2, Type::DATA_ACCESS), Type::DATA_ERROR);
}

} // namespace
