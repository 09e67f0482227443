/*
 * Runs the leaderboard screen with six boards: it uploads the player's data, switches boards,
 * loads rows on demand and draws the player's own row. BeforeShow() points the database manager at
 * this screen's results, and AfterShow() then starts RefreshData() unless a first name is offered.
 * Each choice of a board goes through SwitchLeadboards(), which stops earlier loads before it
 * shows rows already held, starts DrawData() or turns to the friends path. The row lists belong to
 * UIControl unless others are set, and closing empties them, so the next showing loads afresh.
 */
#include "cloud/ui_rank_new.h"

#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/lead_board_data.h"
#include "cloud/rank_pieces.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_rank.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"

namespace {

// Who sees which board: its event, its type and the rise notice it answers.
struct BoardInfo {
    const char* event;
    const char* type;
    int noticeTag; // -1: none
};
// Indexed by UIRankNew::Board, so the rows must keep the enum's order: MonthFriend is 2 and finds
// the friend row with notice 1. The all-time boards answer no notice.
constexpr std::array<BoardInfo, UIRankNew::kBoards> kBoardInfo{{
    {"show_month_leadboard", "region", 2},
    {"show_month_leadboard", "world", 3},
    {"show_month_leadboard", "friend", 1},
    {"show_alltime_leadboard", "region", -1},
    {"show_alltime_leadboard", "world", -1},
    {"show_alltime_leadboard", "friend", -1},
}};

// What RefreshData() stores as UPDATE_RESULT_NUM_TAG_STANDARD: 12 when the user info goes up with
// the score, 4 for the score alone.
constexpr int kFullUploads = 12, kScoreUploads = 4;

bool friendsBoard(int index) {
    return index == UIRankNew::MonthFriend || index == UIRankNew::AlltimeFriend;
}
// Relies on the three month boards standing next to each other in the enum.
bool monthBoard(int index) {
    return index >= UIRankNew::MonthRegion && index <= UIRankNew::MonthFriend;
}
// A missing manager counts as signed out.
bool loggedIn() {
    const auto* social = FacebookSDKManager::Instance();
    return social && social->isLogin;
}

} // namespace

// Finds a board's rows, taking leadBoardDatas first and the controller's lists otherwise. The
// result is null when neither exists or the index is out of range, so callers test it. It points
// into the outer vector and must not be kept across a resize of that vector.
std::vector<LeadBoardData>* UIRankNew::list(int index) const {
    auto* lists = leadBoardDatas;
    if (!lists && UIControl::selfInstance) lists = &UIControl::selfInstance->leadBoardDatas_all;
    if (!lists || index < 0 || index >= static_cast<int>(lists->size())) return nullptr;
    return &(*lists)[static_cast<std::size_t>(index)];
}

void UIRankNew::start() {
    countdownText_ = date_txt;
    cloud_kit::onClick(monthBtn, [this] { CallMonthClick(); });
    cloud_kit::onClick(alltimeBtn, [this] { CallAlltimeClick(); });
    using Click = void (UIRankNew::*)();
    // Same order as Board and boardBtns, so the button at i opens board i.
    constexpr std::array<Click, kBoards> kBoardClicks{
        &UIRankNew::MonthRegionClick,   &UIRankNew::MonthWorldClick,   &UIRankNew::MonthFriendClick,
        &UIRankNew::AlltimeRegionClick, &UIRankNew::AlltimeWorldClick, &UIRankNew::AlltimeFriendClick};
    // The member pointer is copied into the handler, because both i and the local table are gone
    // by the time of a click.
    for (std::size_t i = 0; i < kBoardClicks.size(); ++i)
        cloud_kit::onClick(boardBtns[i], [this, click = kBoardClicks[i]] { (this->*click)(); });
    cloud_kit::onClick(exit_btn, [this] { ExitClick(); });
    cloud_kit::onClick(month_FBLogin_Btn, [this] { CallFBLogin(); });
    cloud_kit::onClick(alltime_FBLogin_Btn, [this] { CallFBLogin(); });
    for (int i = 0; i < kBoards; ++i) {
        engine::ListView* view = mLoopListViews[static_cast<std::size_t>(i)];
        if (!view) continue;
        // The view starts with no rows; showList() sets the count later. The callback looks the
        // list up on every call, since it may have been emptied in the meantime, and returns null
        // for a position past its end. Position 0 is drawn as rank 1.
        view->init(0, [this, i](engine::ListView& lv, int position) -> engine::Node* {
            auto* rows = list(i);
            if (!rows || position < 0 || position >= static_cast<int>(rows->size())) return nullptr;
            engine::Node* row = lv.newRow(rank_pieces::kRowTemplate);
            if (auto* item = row ? row->get<rank_pieces::RankingItem>() : nullptr) {
                const LeadBoardData& data = (*rows)[static_cast<std::size_t>(position)];
                item->RefreshData(position + 1, data.playersInfo.picture, data.playersInfo.name,
                                  UIRank::Grouped(data.playersInfo.score));
            }
            return row;
        });
    }
}

void UIRankNew::update(float dt) {
    RankScreen::update(dt);
    if (loadingObj && loadingObj->activeInHierarchy()) {
        // Three dots that fill one by one while the board loads.
        spin_ += dt;
        // Three steps a second, wrapping after four: at 0.5 s the product 1.5 gives one dot, at
        // 1.4 s it is 4.2 and 4 % 4 gives none.
        const int dots = static_cast<int>(spin_ * 3) % 4;
        if (loadingTxt) loadingTxt->setText("LOADING" + std::string(static_cast<std::size_t>(dots), '.'));
    }
}

void UIRankNew::BeforeShow() {
    UIDialog::BeforeShow();
    MarkSeen();
    cloud_kit::push(kStackName);
    cloud_kit::show(loadingObj, false);
    // Must be set before a load starts, because DrawData() waits on the flags in this object.
    FirebaseDatabaseManager::Instance()->results = &results;
}

void UIRankNew::AfterShow() {
    UIDialog::AfterShow();
    // While the name is being offered just the own row is drawn, with the all-time points; this
    // branch starts no upload and no load.
    if (OfferFirstName()) {
        InitSelfItemData(AlltimeWorld);
    } else {
        RefreshData();
    }
    cloud_kit::event("show_leadboard", "rank_type", "new");
}

void UIRankNew::RefreshData() {
    auto& user = GameUser::Instance();
    auto* db = FirebaseDatabaseManager::Instance();
    // The counters are cleared and the standard is chosen before the uploads begin, so these do
    // not run against values left by an earlier showing.
    db->UPDATE_RESULT_NUM_TAG = 0;
    db->UPDATE_RESULT_FAILED = 0;
    if (user.needUpdateUserInfo) {
        db->UPDATE_RESULT_NUM_TAG_STANDARD = kFullUploads;
        db->UpdateUserInfo();
    } else {
        db->UPDATE_RESULT_NUM_TAG_STANDARD = kScoreUploads;
    }
    db->UpdateUserScore();
    tabLook(false);
    // Comes after the uploads have been started, because choosing a board may start a load that
    // waits for them. It bypasses BoardClick(), so no click sounds and the event is sent by hand
    // below.
    SwitchLeadboards(AlltimeWorld);
    cloud_kit::event("show_alltime_leadboard", "leadboard_type", "world");
    for (engine::Text* region : {regionTxt_Month, regionTxt_Alltime})
        if (region) region->setText(user.myLocation.empty() ? user.defaultLocation : user.myLocation);
    if (month_brilliance_txt) month_brilliance_txt->setText(UIRank::Grouped(user.accumPerMonth));
    if (alltime_brilliance_txt) alltime_brilliance_txt->setText(UIRank::Grouped(user.Brilliance));
}

// Switches the look of the two tabs without choosing a board. Leaving the month tab also stops the
// countdown, while starting it is left to CallMonthClick().
void UIRankNew::tabLook(bool month) {
    cloud_kit::show(monthBtn_obj, month);
    cloud_kit::show(monthBtn_idle, !month);
    cloud_kit::show(month_Btn_group, month);
    cloud_kit::show(month_brilliance_obj, month);
    cloud_kit::show(date_obj, month);
    cloud_kit::show(alltimeBtn_obj, !month);
    cloud_kit::show(alltimeBtn_idle, month);
    cloud_kit::show(alltime_Btn_group, !month);
    cloud_kit::show(alltime_brilliance_obj, !month);
    if (!month) StopMonthCountdown();
}

void UIRankNew::CallMonthClick() {
    cloud_kit::playClick();
    tabLook(true);
    StartMonthCountdown();
    // The tab opens on its world board through the same path as that board's button, so a pending
    // world notice is cleared here as well.
    MonthWorldClick();
}

void UIRankNew::CallAlltimeClick() {
    cloud_kit::playClick();
    tabLook(false);
    AlltimeWorldClick();
}

// The index must be a real board, 0 to 5, since it is used on the arrays without a check.
void UIRankNew::BoardClick(int index) {
    cloud_kit::playClick();
    SwitchLeadboards(index);
    const BoardInfo& info = kBoardInfo[static_cast<std::size_t>(index)];
    cloud_kit::event(info.event, "leadboard_type", info.type);
    auto& user = GameUser::Instance();
    // A pending notice 3 is cleared by the month's world board but not by its region board, which
    // answers 2. The first test keeps all-time boards out, whose -1 would otherwise equal a
    // noticeTag of -1.
    if (info.noticeTag >= 0 && user.shouldShowLevelUpNotice && user.noticeTag == info.noticeTag) {
        // The player has seen the board whose rise was pending.
        user.shouldShowLevelUpNotice = false;
        user.noticeTag = -1;
        GameUser::Save();
    }
}

void UIRankNew::stopLoads() {
    if (drawDataRoutine_) scene().routines().stop(drawDataRoutine_);
    // Zero means no routine, so a second call does not stop an old id again.
    drawDataRoutine_ = 0;
    FirebaseDatabaseManager::Instance()->StopAllMyDownloads();
    FacebookSDKManager::Instance()->StopFriendLoadRoutine();
}

// Shows one board and settles where its rows come from: the list already held, a download or the
// friends query.
void UIRankNew::SwitchLeadboards(int index) {
    curLeadBoardIndex = index;
    for (int i = 0; i < kBoards; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cloud_kit::show(btnMasks[at], i != index);
        cloud_kit::show(btnChosen[at], i == index);
        cloud_kit::show(leadboards[at], i == index);
    }
    cloud_kit::show(loadingObj, false);
    // One pair of result flags serves all the boards, so a load left running could report the new
    // board as loaded. A stopped DrawData() never reaches its own hiding of the loading sign,
    // which is why that is hidden just above.
    stopLoads();
    auto* rows = list(index);
    if (friendsBoard(index)) {
        if (loggedIn()) {
            DrawFriendData(index);
        } else {
            // Signed out, the friends page shows its invitation in place of the list. Slot 0
            // belongs to the month, slot 1 to all-time.
            cloud_kit::show(loginObj[index == MonthFriend ? 0 : 1], true);
            cloud_kit::show(mLoopListViews[static_cast<std::size_t>(index)]
                                ? &mLoopListViews[static_cast<std::size_t>(index)]->node()
                                : nullptr,
                            false);
            InitSelfItemData(index);
        }
        return;
    }
    // Rows already held are shown without a new load. An empty list counts as not loaded, so a
    // board that came back empty is asked for again when it is next chosen.
    if (rows && !rows->empty()) {
        showList(index);
        InitSelfItemData(index);
        SetSelfItemIndex(index);
        return;
    }
    cloud_kit::show(&mLoopListViews[static_cast<std::size_t>(index)]->node(), false);
    InitSelfItemData(index);
    // The id is kept so that stopLoads() can end the wait when another board is chosen or the
    // screen closes.
    drawDataRoutine_ = scene().routines().start(node(), DrawData(index));
}

engine::Routine UIRankNew::DrawData(int index) {
    // Cleared before the request, or a flag left by the previous board would end the wait at once.
    results.isDataLoaded = false;
    results.loadFailed = false;
    cloud_kit::show(loadingObj, true);
    FirebaseDatabaseManager::Instance()->LoadData_WaitUpdate(index);
    // Checked once a frame. If both flags are set by the same check, the loaded one wins. After a
    // failure the list stays hidden, and choosing the board again retries as long as its list is
    // empty.
    while (!results.isDataLoaded) {
        if (results.loadFailed) {
            // The board will not come: say so rather than spin.
            cloud_kit::show(loadingObj, false);
            FirebaseStorageManager::Instance()->OUtputError(FirebaseStorageManager::INTERNET_ERROR);
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
    cloud_kit::show(loadingObj, false);
    // The own rank arrives with the load, so it is set here and not when the own row was first
    // drawn.
    SetSelfItemIndex(index);
    showList(index);
}

void UIRankNew::showList(int index) {
    engine::ListView* view = mLoopListViews[static_cast<std::size_t>(index)];
    if (!view) return;
    view->node().setActive(true);
    auto* rows = list(index);
    // The count has to be given anew on each showing, as the list may have been filled or emptied
    // since; a missing list counts as 0 rows.
    view->setItemCount(rows ? static_cast<int>(rows->size()) : 0, true);
    view->refreshShownRows();
}

void UIRankNew::DrawFriendData(int index) {
    // The player may have signed in since the invitation was shown, so it is hidden first.
    cloud_kit::show(loginObj[index == MonthFriend ? 0 : 1], false);
    const auto* cloud = FirebaseManager::Instance();
    if (!cloud || !cloud->open_firebase_storage) {
        FirebaseStorageManager::Instance()->OUtputError(FirebaseStorageManager::NOT_READY);
        return;
    }
    auto* rows = list(index);
    if (rows && !rows->empty()) {
        showList(index);
        InitSelfItemData(index);
        SetSelfItemIndex(index);
        ShowFriendLeadboard(index);
        return;
    }
    cloud_kit::show(&mLoopListViews[static_cast<std::size_t>(index)]->node(), false);
    InitSelfItemData(index);
    cloud_kit::show(loadingObj, true);
    auto* social = FacebookSDKManager::Instance();
    // The answer goes to the social manager and does not return here, so the loading sign stays
    // until a call such as ShowFriendLeadboard() or FriendsFailed() hides it.
    social->GetFBFriendInfoInGame(
        [social](const std::string& answer) { social->GetFriendInfoCallBack(answer); },
        [this] { FriendsFailed(); });
}

void UIRankNew::ShowFriendLeadboard(int index) {
    if (!friendsBoard(index)) return;
    const auto* social = FacebookSDKManager::Instance();
    // SetSelfItemIndex() reads the rank from results, so the friends' ranks must be copied there
    // before it is called below.
    myindex(MonthFriend) = social->myindex_Month_Friend;
    myindex(AlltimeFriend) = social->myindex_Alltime_Friend;
    cloud_kit::show(loadingObj, false);
    // The social name may have come with the login since the own row was drawn.
    InitSelfItemData(index);
    SetSelfItemIndex(index);
    showList(index);
}

void UIRankNew::FriendsFailed() {
    // Only the open screen, still on a friends' board, stops waiting for friends that will not come.
    const bool open = UIControl::selfInstance && UIControl::selfInstance->InStack("UIRankNew");
    if (!open || !friendsBoard(curLeadBoardIndex)) return;
    cloud_kit::show(loadingObj, false);
    FirebaseStorageManager::Instance()->OUtputError(FirebaseStorageManager::INTERNET_ERROR);
}

// Fills in the own row's points, picture and name but not its rank, so it can be drawn before a
// load ends. On MonthFriend with an empty facebookUserName it shows accumPerMonth beside userName.
void UIRankNew::InitSelfItemData(int index) {
    if (!selfRankItem || index < 0 || index >= kBoards) return;
    const auto& user = GameUser::Instance();
    const bool friends = friendsBoard(index);
    const std::string& name =
        friends && !user.facebookUserName.empty() ? user.facebookUserName : user.userName;
    selfRankItem->InitSelfNew(monthBoard(index) ? user.accumPerMonth : user.Brilliance, user.userPicture,
                              name);
}

void UIRankNew::SetSelfItemIndex(int index) {
    // The range is tested first because myindex() indexes its array without a check.
    if (selfRankItem && index >= 0 && index < kBoards) selfRankItem->SetSelfIndex(myindex(index));
}

void UIRankNew::CallFBLogin() {
    cloud_kit::playClick();
    if (loggedIn()) return;
    // With firstFBLogin set the login dialog is opened; otherwise the login starts directly.
    if (GameUser::Instance().firstFBLogin) {
        if (auto* control = UIControl::selfInstance) cloud_kit::open(control->uIFBLogin);
    } else if (auto* social = FacebookSDKManager::Instance()) {
        social->CallFBLogin();
    }
}

void UIRankNew::ExitClick() {
    cloud_kit::playClick();
    Close(true);
}

void UIRankNew::BeforeClose() {
    UIDialog::BeforeClose();
    StopMonthCountdown();
    // Loads are stopped before the lists are cleared, so that they do not refill them. The views
    // keep their item counts until AfterClose() hides them, which is one reason the row callback
    // checks its position.
    stopLoads();
    FirebaseDatabaseManager::Instance()->StopAllMyUploads();
    for (int i = 0; i < kBoards; ++i)
        if (auto* rows = list(i)) rows->clear();
}

void UIRankNew::AfterClose() {
    UIDialog::AfterClose();
    cloud_kit::pop(kStackName);
    // Puts the tabs and board buttons back to all-time and world, the state build() leaves them
    // in, so the next opening starts there even before a board is chosen.
    tabLook(false);
    for (int i = 0; i < kBoards; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cloud_kit::show(btnMasks[at], i != AlltimeWorld);
        cloud_kit::show(btnChosen[at], i == AlltimeWorld);
        if (mLoopListViews[at]) mLoopListViews[at]->node().setActive(false);
    }
    cloud_kit::event("close_leadboard", "rank_type", "new");
}
