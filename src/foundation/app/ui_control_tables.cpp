/*
 * Turns table text and fixed lookup lists into the values the UI uses: level gifts, particle
 * placements, titles, regions, colours and time texts. The parsers share split and put defaults in
 * place of bad cells instead of failing the whole row. Some methods depend on earlier ones:
 * placements are scaled by the camera size when they are read, and GetGameThemeSmallImg finds only
 * names already listed in Sprites.
 */
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "foundation/utils.h"
#include "quote/quote_level_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

constexpr std::string_view kThemeThumbnails = "level_image/UI16";
constexpr std::array<std::string_view, 3> kPictureFiles{".png", ".jpg", ".svg"};

// Cells of a gift row: the value for an empty cell, and for one that does not read.
struct GiftCell {
    int LevelGift::*field;
    int empty;
    int unreadable;
};
// The order is the column order of a row: cell 0 fills the first field, and so on. The eighth
// column, point, is read separately because it is a float.
constexpr std::array<GiftCell, 7> kGiftCells{{
    {&LevelGift::index, 1309, 1309},
    {&LevelGift::level, 20896, 20896},
    {&LevelGift::coin, 0, 20},
    {&LevelGift::hint, 0, 1},
    {&LevelGift::hummer, 0, 1},
    {&LevelGift::rocket, 0, 1},
    {&LevelGift::bee, 0, 3},
}};
constexpr float kDefaultPoint = 3.75f;

std::optional<float> readFloat(std::string_view text) {
    float value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3.5x" or a leading space counts as unreadable rather
    // than as a partial number.
    if (err != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Empty pieces are kept, so columns hold their positions: "a,,b" gives three pieces and an empty
// text gives one. The pieces are views into the argument, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one past the last character so that the final piece, which has no separator after it,
    // is added too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

float floatAt(const std::vector<std::string_view>& cells, std::size_t i) {
    return i < cells.size() ? readFloat(cells[i]).value_or(0) : 0;
}

// Lower bounds of the twenty title bands.
constexpr std::array<int, 20> kTitleBands{100,   200,   400,   800,   1200,   1600,  2000,
                                          2800,  3600,  4400,  5200,  6000,   8000,  10000,
                                          15000, 20000, 40000, 80000, 120000, 200000};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRegions{{
    {"PH", "Philippines"},
    {"ZA", "South Africa"},
    {"AU", "Australia"},
    {"GB", "England"},
    {"IN", "India"},
    {"US", "The United States"},
    {"CA", "Canada"},
}};
constexpr std::size_t kMaxRegionName = 20;

int hexByte(std::string_view text, std::size_t at) {
    if (at + 2 > text.size()) return 0;
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
    return value;
}

} // namespace

LevelGift UIControl::ParseGiftRow(std::string_view line) {
    // Whitespace goes even from inside a cell, including the carriage return of a Windows line
    // ending. The cells below are views into this string, so it must live as long as they do.
    std::string packed;
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') packed.push_back(c);
    }
    const auto cells = split(packed, ',');
    LevelGift gift;
    for (std::size_t i = 0; i < kGiftCells.size(); ++i) {
        const auto& cell = kGiftCells[i];
        // A row that is too short is treated as if its missing cells were empty. A missing coin
        // cell therefore gives 0, while one with bad text uses the fallback of 20.
        const bool empty = i >= cells.size() || cells[i].empty();
        gift.*cell.field = empty ? cell.empty : VelmorGame::Utils::ParserInt(cells[i], cell.unreadable);
    }
    constexpr std::size_t pointCell = 7;
    gift.point =
        pointCell < cells.size() ? readFloat(cells[pointCell]).value_or(kDefaultPoint) : kDefaultPoint;
    return gift;
}

void UIControl::readBox(std::string_view giftTable) {
    const auto lines = split(giftTable, '\n');
    // split returns at least one piece, so the divisor is never zero. With 100 lines the share is
    // 0.05, and the 99 rows after the first add 4.95 to the progress.
    const float share = 5.0f / static_cast<float>(lines.size());
    // Starts at 1 because the first line is not read as a gift.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        mLoadingProgress += share;
        // A blank line (the file's last) carries no gift.
        if (lines[i].find_first_not_of(" \t\r") == std::string_view::npos) continue;
        levelGifts.push_back(ParseGiftRow(lines[i]));
    }
}

bool UIControl::readPrefabsParticale(std::string_view json) {
    std::vector<ParticaleInfo> infos;
    // Parsed into a local list first, so a failed parse leaves prefabsParticales untouched.
    if (!platform::fromJson(json, infos)) return false;
    for (const auto& info : infos) {
        PrefabsParticale placement;
        placement.Init(info.name, info.offect_X, info.offect_Y, info.Rotation_X, info.Rotation_Y,
                       info.Rotation_Z);
        prefabsParticales.push_back(std::move(placement));
    }
    return true;
}

void PrefabsParticale::Init(std::string_view name, std::string_view offect_X, std::string_view offect_Y,
                            std::string_view Rotation_X, std::string_view Rotation_Y,
                            std::string_view Rotation_Z) {
    particaleName = std::string{name};
    const auto xs = split(offect_X, ','), ys = split(offect_Y, ',');
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // Offsets are percentages of the camera size: 50 across a width of 1280 gives 640. The
        // result is fixed here, so LayoutForScreen has to set the size beforehand. The X list
        // decides the count, and a missing Y reads as 0.
        pos.emplace_back(floatAt(xs, i) * UIControl::cameraLengthWidth * 0.01f,
                         floatAt(ys, i) * UIControl::cameraLength * 0.01f);
    }
    const auto rx = split(Rotation_X, ','), ry = split(Rotation_Y, ','), rz = split(Rotation_Z, ',');
    // As with positions, the X list sets how many rotations there are.
    for (std::size_t i = 0; i < rx.size(); ++i)
        rotation.emplace_back(floatAt(rx, i), floatAt(ry, i), floatAt(rz, i));
}

int UIControl::returnUserTitleName(int brilliances) {
    // upper_bound counts the bands at or below the value, and one less is the index: 99 gives -1
    // (no title), 100 gives 0, 250 gives 1, and 200000 gives 19.
    const int index = static_cast<int>(std::upper_bound(kTitleBands.begin(), kTitleBands.end(), brilliances) -
                                       kTitleBands.begin()) -
                      1;
    GameUser::Instance().leveTitleName = index;
    certainTileSprite(index);
    return index;
}

int UIControl::TitleCount() {
    return static_cast<int>(kTitleBands.size());
}

int UIControl::TitleBrilliance(int index) {
    // The index -1 that returnUserTitleName gives below the first band comes back as 0 here.
    return index >= 0 && index < TitleCount() ? kTitleBands[static_cast<std::size_t>(index)] : 0;
}

void UIControl::certainTileSprite(int index) {
    // An index of -1 is raised to 0, so a player without a title gets the first pictures, while
    // leveTitleName keeps the -1. An index past a list's end gives null.
    const auto i = static_cast<std::size_t>(std::max(index, 0));
    auto pick = [i](const std::vector<const engine::Texture*>& list) {
        return i < list.size() ? list[i] : nullptr;
    };
    leveTitleBg = pick(levelTitle);
    levelTitleFont = pick(levelFont);
    levelTitleFontLine = pick(levelFontLine);
}

std::string UIControl::GetCountryNameWithISOCode(std::string_view code, std::string_view defaultLocation) {
    for (const auto& [iso, region] : kRegions) {
        // A name over the length limit is passed over and the default is returned instead. The
        // longest one listed has 17 characters.
        if (iso == code && region.size() <= kMaxRegionName) return std::string{region};
    }
    return std::string{defaultLocation};
}

Colour UIControl::returnColor(std::string_view hex) {
    std::string text{hex};
    for (std::string_view cut : {std::string_view{"0x"}, std::string_view{"#"}}) {
        // Searches again after each cut, so the marks are removed wherever they stand and not only
        // at the front.
        for (auto at = text.find(cut); at != std::string::npos; at = text.find(cut))
            text.erase(at, cut.size());
    }
    constexpr std::size_t withAlpha = 8;
    // Alpha is read only when exactly eight digits remain. "#FF8000" gives red 1, green about 0.5,
    // blue 0 and full alpha; "#FF800080" has an alpha of about 0.5.
    const int alpha = text.size() == withAlpha ? hexByte(text, 6) : 255;
    return Colour{hexByte(text, 0) / 255.0f, hexByte(text, 2) / 255.0f, hexByte(text, 4) / 255.0f,
                  alpha / 255.0f};
}

std::string UIControl::returnTimeFormat(double startSeconds, double endSeconds) {
    const auto s = static_cast<long long>(endSeconds - startSeconds);
    if (s <= 0) return "0";
    // Hours are not carried into days: 90061 seconds gives "25 hrs 01 mins 01 secs " with its
    // trailing space.
    return fmt::format("{:02} hrs {:02} mins {:02} secs ", s / 3600, s / 60 % 60, s % 60);
}

int UIControl::GetMinofList(const std::vector<int>& list) {
    constexpr int kNone = 1000000000;
    // min_element on an empty list returns the end, which must not be dereferenced, hence the
    // fixed large value.
    return list.empty() ? kNone : *std::min_element(list.begin(), list.end());
}

void UIControl::InitLeadboardDataList() {
    constexpr int kBoards = 6;
    for (int i = 0; i < kBoards; ++i)
        leadBoardDatas_all.emplace_back();
}

void UIControl::ReadQuoteLevelData() {
    if (!quoteLevels) return;
    // The read runs as a routine on this node, so this method returns without waiting for the
    // levels to be complete.
    scene().routines().start(node(), QuoteLevelStore::DoReadLevelData(quoteLevels, quoteLevels->source));
}

void UIControl::openHomeParticale() {
    if (auto* n = UIhomeParticale.get()) n->setActive(true);
}

void UIControl::closeHomeParticale() {
    if (auto* n = UIhomeParticale.get()) n->setActive(false);
}

bool UIControl::IsIphoneX(int width, int height) {
    // A ratio of exactly 0.5 counts: 1080 by 2160 is tall, 1080 by 1920 (0.5625) is not.
    return height > 0 && static_cast<float>(width) / static_cast<float>(height) <= 0.5f;
}

bool UIControl::IsPad(int width, int height) {
    if (height <= 0) return false;
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // 1200 by 1920 (0.625) and 768 by 1024 (0.75) are tablets, but 0.7 falls in the gap between
    // the bands and is not. The second band has no upper end, so landscape windows pass as well.
    return (ratio >= 0.6f && ratio < 0.68f) || ratio >= 0.74f;
}

std::vector<UIControl::NamedPicture> UIControl::GetAllGameBgSprite() {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return {};
    std::vector<NamedPicture> pictures;
    try {
        const std::filesystem::path folder =
            std::filesystem::path(renderer->textures().root()) / std::string{kThemeThumbnails};
        std::vector<std::string> names;
        // The iterator throws when the folder cannot be opened; the handler below logs that and
        // returns an empty list.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const auto extension = entry.path().extension().string();
            if (entry.is_regular_file() &&
                std::find(kPictureFiles.begin(), kPictureFiles.end(), extension) != kPictureFiles.end())
                names.push_back(entry.path().stem().string());
        }
        // Directory order is unspecified, and unique drops only neighbours, so the sort has to
        // come first. Files sky.png and sky.jpg share the stem "sky" and end up as one entry.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        // Only names are stored here; each picture stays null until GetGameThemeSmallImg asks for
        // it.
        for (auto& name : names)
            pictures.push_back({std::move(name), nullptr});
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
        return {};
    }
    return pictures;
}

const engine::Texture* UIControl::GetGameThemeSmallImg(std::string_view spriteName) const {
    for (const auto& sprite : Sprites) {
        if (sprite.name != spriteName) continue;
        // Asked each time: the cache may have let go of the picture since.
        engine::Renderer* renderer = engine::Renderer::current();
        sprite.picture =
            renderer ? renderer->textures().get(std::string{kThemeThumbnails} + "/" + sprite.name) : nullptr;
        return sprite.picture;
    }
    return nullptr;
}
