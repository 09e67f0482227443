/*
 * Reads the all-time board from JSON, puts the player into it and runs the screen that shows it.
 * Opening goes in a fixed order: BeforeShow calls RefreshAllItems, which reads the list, inserts
 * the player's row and fills the player's own line, and AfterShow then makes the list's rows from
 * rankDatas. The lookups take the first row at or below the player's points, so they rely on the
 * data arriving sorted from the highest score down, as nothing here sorts it. The month tab reuses
 * the label of the update date for its countdown.
 */
#include "cloud/ui_rank.h"

#include "cloud/firebase_manager.h"
#include "cloud/rank_pieces.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_rank_new.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using nlohmann::json;

constexpr int kMedals = 3;
constexpr int kAllTimeState = 0;

// The bands are tried from the smallest share up and the first match wins, so the table must stay
// in rising order. A gap of 0.15 of s, for example, falls to the second band and gets 250.
struct Band {
    double below; // d below this share of s
    double factor;
};
constexpr std::array<Band, 6> kIntervals{
    {{0.1, 1000}, {0.2, 250}, {0.3, 50}, {0.45, 10}, {0.55, 4}, {0.7, 2}}};

// Board values may be numbers or text. A fraction is cut towards zero, so 12.9 gives 12, while
// text has to be a whole number from end to end: "12" is read, but "", "12a" and "12.5" give
// nothing.
std::optional<int> number(const json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return static_cast<int>(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    int out = 0;
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc{} || at != text.data() + text.size()) return std::nullopt;
    return out;
}

// The rows and time of a board text; nothing when it is not one or lists no players.
std::optional<std::pair<UpdateTime, std::vector<RankData>>> readBoard(std::string_view text) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object and so fails the check below.
    const auto board = json::parse(text, nullptr, false);
    if (!board.is_object() || !board.contains("Data") || !board["Data"].is_array()) return std::nullopt;
    UpdateTime time;
    if (board.contains("UpdateTime") && board["UpdateTime"].is_object()) {
        const auto& t = board["UpdateTime"];
        if (t.contains("date") && t["date"].is_string()) time.date = t["date"].get<std::string>();
        if (t.contains("playersNum")) time.playersNum = number(t["playersNum"]).value_or(0);
    }
    std::vector<RankData> rows;
    for (const auto& row : board["Data"]) {
        // A row without a readable score is dropped, as it can't be ranked, but the rest of the
        // board is kept. A missing name or id only leaves that field empty.
        if (!row.is_object() || !row.contains("user_brilliance")) continue;
        const auto score = number(row["user_brilliance"]);
        if (!score) continue;
        RankData data;
        data.score = *score;
        if (row.contains("user_game_name") && row["user_game_name"].is_string())
            data.name = row["user_game_name"].get<std::string>();
        const auto picture =
            row.contains("user_game_picture") ? number(row["user_game_picture"]) : std::nullopt;
        // Without a picture number the row gets a random avatar from 1 up, never 0, and it may
        // differ at the next read. The max keeps the range from being empty: with avatarCount
        // still 0, the result is 1.
        data.picture = picture
                           ? *picture
                           : platform::Random::current().rangeExclusive(1, std::max(2, UIRank::avatarCount));
        if (row.contains("#account_id") && row["#account_id"].is_string())
            data.id = row["#account_id"].get<std::string>();
        rows.push_back(std::move(data));
    }
    if (rows.empty()) return std::nullopt;
    return std::pair{time, std::move(rows)};
}

} // namespace

// The old rows go first, so when neither text can be read the list is empty, while updateTime
// keeps its earlier value.
bool UIRank::ReadRankJson(std::string_view remote) {
    rankDatas.clear();
    auto board = remote.empty() ? std::nullopt : readBoard(remote);
    if (!board) board = readBoard(shippedList);
    if (!board) return false;
    updateTime = board->first;
    rankDatas = std::move(board->second);
    return true;
}

// Counts from 0 and puts the player ahead of equal scores: with 900, 700 and 500, 700 points give
// 1 and 400 points give -1. An empty list gives -1 too.
int UIRank::GetSelfIndex() const {
    const int points = GameUser::Instance().Brilliance;
    auto it = std::find_if(rankDatas.begin(), rankDatas.end(),
                           [&](const RankData& r) { return r.score <= points; });
    return it == rankDatas.end() ? -1 : static_cast<int>(it - rankDatas.begin());
}

// A player below every row changes nothing. Otherwise one row has to go: the player's earlier one
// if the id is found, else the last. With 900, 700 and 500 and a new player at 750, the 500 is
// dropped and the list becomes 900, 750, 700.
void UIRank::PlaceSelf(int brilliance, const std::string& name, int picture, const std::string& id) {
    const int place = GetSelfIndex();
    if (place < 0 || rankDatas.empty()) return;
    auto mine =
        std::find_if(rankDatas.begin(), rankDatas.end(), [&](const RankData& r) { return r.id == id; });
    rankDatas.erase(mine == rankDatas.end() ? rankDatas.end() - 1 : mine);
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(place), rankDatas.size());
    rankDatas.insert(rankDatas.begin() + static_cast<std::ptrdiff_t>(at),
                     RankData{brilliance, name, picture, id});
}

// Estimates a rank below the list from the gap d between the last row's score s and the player's
// points, where interval is the score step taken to be worth one place. With 100 rows, s = 1000,
// 5000 players and 840 points, d is 160, the factor 250 and the interval 1000 / 5000 * 250 = 50,
// so a = ceil(3.2) = 4 and the rank is 104. Gaps of 0.7 of s or more keep the factor 1. Other
// states and an empty list give 0.
int UIRank::GetRank(int state) const {
    if (state != 0 || rankDatas.empty()) return 0;
    const double s = rankDatas.back().score;
    const double c = GameUser::Instance().Brilliance;
    const double d = s - c;
    double factor = 1;
    for (const auto& band : kIntervals) {
        if (d >= 0 && d < band.below * s) {
            factor = band.factor;
            break;
        }
    }
    const int rows = static_cast<int>(rankDatas.size());
    const double interval = updateTime.playersNum > 0 ? s / updateTime.playersNum * factor : 0;
    if (interval <= 0) return rows + 1; // no spread to estimate from: just below the list
    const auto a = static_cast<int>(std::ceil(d / interval));
    // A gap of nothing or less would give a rank inside the list, so the result starts at the
    // first place after it.
    return a < 2 ? rows + 1 : rows + a;
}

// Works on rankDatas as it stands, so a list has to be read first: with none, kNotListed is
// stored. The saved place counts from 0.
void UIRank::RefreshMonthRank() {
    const int place = GetSelfIndex();
    GameUser::Instance().latestMonthRank = place < 0 ? kNotListed : place;
    GameUser::Save();
}

// The number of digits picks the unit, and only then is the value rounded: 12,499 becomes "12 K"
// and 1,500,000 becomes "2 M". Since the unit is already fixed, 999,999 shows as "1,000 K" and not
// "1 M".
std::string UIRank::NumberUnit(double num) {
    const double whole = std::floor(num);
    std::string text = fmt::format("{:.0f}", whole);
    const auto grouped = [](double v) {
        return Grouped(static_cast<long long>(std::floor(v + 0.5)));
    }; // halves up
    if (text.size() > 6) return grouped(whole / 1000000) + " M";
    if (text.size() >= 4) return grouped(whole / 1000) + " K";
    return text;
}

std::string UIRank::Grouped(long long num) {
    const std::string digits = std::to_string(num < 0 ? -num : num);
    std::string out = num < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left are a multiple of three: in 12345 that is before
        // the 3. The check on i prevents a leading comma in 123456, and the sign is kept out of
        // the count.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

int UIRank::SafePicture(int picture) {
    return picture >= 0 && picture < avatarCount ? picture : 0;
}

int UIRank::MedalOf(int place) {
    return place >= 0 && place < kMedals ? place : -1;
}

// --- The screen ------------------------------------------------------------------------------------

void UIRank::start() {
    // The month countdown and the update date share one label, which is why CallAllTimeRankClick
    // has to write the date again.
    countdownText_ = lastUpDateTxt;
    cloud_kit::onClick(btnBack, [this] { btnBackClik(); });
    // The click sound is played here and not in the methods, so calling those directly switches
    // tabs silently.
    cloud_kit::onClick(allTimeBtn, [this] {
        cloud_kit::playClick();
        CallAllTimeRankClick();
    });
    cloud_kit::onClick(monthBtn, [this] {
        cloud_kit::playClick();
        CallMonthRankClick();
    });
    cloud_kit::onClick(btnNewBoard, [] {
        cloud_kit::playClick();
        if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIRankNew);
    });
}

// Always returns to the all-time tab. Without a cloud manager the text is empty, so the shipped
// list is used and the button to the new boards is hidden. PlaceSelf needs the freshly read rows,
// and SetSelfItem in turn looks the player up in the finished list.
void UIRank::RefreshAllItems() {
    const auto* cloud = FirebaseManager::Instance();
    ReadRankJson(cloud ? cloud->rank_json_new : std::string{});
    const auto& user = GameUser::Instance();
    PlaceSelf(user.Brilliance, user.userName, user.userPicture, VelmorGame::TAEvent::DeviceID);
    cloud_kit::show(allTime, true);
    cloud_kit::show(month, false);
    cloud_kit::show(btnAllTimeObj, true);
    cloud_kit::show(btnMonthObj, false);
    cloud_kit::show(checkBtnObj, false);
    cloud_kit::show(btnNewBoard ? &btnNewBoard->node() : nullptr, cloud && cloud->show_New_Leadboard);
    if (lastUpDateTxt) lastUpDateTxt->setText("Last update time: " + updateTime.date);
    SetSelfItem();
    if (titleScoreTxt) titleScoreTxt->setText(Grouped(user.Brilliance));
    if (monthScoreTxt) monthScoreTxt->setText(Grouped(user.accumPerMonth));
}

void UIRank::SetSelfItem() {
    if (!allTimeSelfRank) return;
    const auto& user = GameUser::Instance();
    allTimeSelfRank->InitSelfNew(user.Brilliance, user.userPicture, user.userName);
    const int place = GetSelfIndex();
    // Places count from 0 but are shown from 1. Only a player below the whole list gets the
    // estimate.
    allTimeSelfRank->SetSelfIndex(place < 0 ? GetRank(kAllTimeState) : place + 1);
}

// Only swaps the visible parts and starts the countdown; the rows in rankDatas are not touched.
void UIRank::CallMonthRankClick() {
    cloud_kit::show(month, true);
    cloud_kit::show(btnMonthObj, true);
    cloud_kit::show(allTime, false);
    cloud_kit::show(btnAllTimeObj, false);
    StartMonthCountdown();
}

void UIRank::CallAllTimeRankClick() {
    cloud_kit::show(allTime, true);
    cloud_kit::show(btnAllTimeObj, true);
    cloud_kit::show(month, false);
    cloud_kit::show(btnMonthObj, false);
    if (lastUpDateTxt) lastUpDateTxt->setText("Last update time: " + updateTime.date);
    StopMonthCountdown();
}

void UIRank::btnBackClik() {
    cloud_kit::play(VelmorGame::GameMusic::BTN_STAR);
    Close(true);
}

// The stack entry made here is taken off in AfterClose under the same name, so the two must stay
// paired. The data is refreshed before the dialog appears, ready for the rows made in AfterShow.
void UIRank::BeforeShow() {
    cloud_kit::push(kStackName);
    MarkSeen();
    RefreshAllItems();
    UIDialog::BeforeShow();
}

void UIRank::AfterShow() {
    UIDialog::AfterShow();
    OfferFirstName();
    if (allTimeListView) {
        // The callback looks rows up in rankDatas when it is called, not when it is set, so an
        // index past the end of a list that has since become shorter gives null.
        allTimeListView->init(static_cast<int>(rankDatas.size()), [this](engine::ListView& list, int index) {
            if (index < 0 || index >= static_cast<int>(rankDatas.size()))
                return static_cast<engine::Node*>(nullptr);
            engine::Node* row = list.newRow(rank_pieces::kRowTemplate);
            if (auto* item = row ? row->get<rank_pieces::RankingItem>() : nullptr) {
                const RankData& data = rankDatas[static_cast<std::size_t>(index)];
                item->RefreshData(index + 1, data.picture, data.name, Grouped(data.score));
            }
            return row;
        });
        // The count and the visible rows are refreshed as well, so that rows left from an earlier
        // opening take on the new data.
        allTimeListView->setItemCount(static_cast<int>(rankDatas.size()), true);
        allTimeListView->refreshShownRows();
    }
    cloud_kit::event("show_leadboard", "rank_type", "old");
}

void UIRank::BeforeClose() {
    // Stopped before the dialog begins to close, whichever tab was open.
    StopMonthCountdown();
    UIDialog::BeforeClose();
}

void UIRank::AfterClose() {
    cloud_kit::pop(kStackName);
    UIDialog::AfterClose();
    cloud_kit::event("close_leadboard", "rank_type", "old");
}
