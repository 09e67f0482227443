/*
 * Shows a small bubble that tells the player of a rank change and then closes itself. ArmNotice()
 * draws the moment for a pending notice, and CheckRankUpShow() brings the bubble up when the state
 * it is given matches. Init() must come before the showing, because it sets the texts and stores
 * the step that AfterShow() runs: a closing timer, or a count from the old rank to the new one
 * with the timer after it. The bubble is placed clear of the board just before it appears.
 */
#include "cloud/ui_side_bubble_tip.h"

#include "board/ui_game.h"
#include "cloud/firebase_manager.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_rank.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kContestTitleSize = 45, kBoardTitleSize = 60;
constexpr float kBoardGap = 24; // between the bubble and the cells below it, and the screen's top

// The top edge of a node in the space of `space`.
float topIn(const engine::Node& space, const engine::Node& node) {
    // Goes through world space, so nodes with different parents and scales can be compared.
    return space.worldToLocal(node.localToWorld({0, node.localRect().max.y, 0})).y;
}

struct BoardNotice {
    int tag;
    const char* title;
    int GameUser::*last;
    int GameUser::*target;
};
// The tags are those the rank screen's board table uses for its notices. The member pointers let
// Init() read the old and new rank of the matching board without a branch for each.
constexpr std::array<BoardNotice, 3> kNotices{{
    {1, "Friends", &GameUser::lastIndex_MonthFriend, &GameUser::targetIndex_MonthFriend},
    {2, "Regional", &GameUser::lastIndex_MonthRegion, &GameUser::targetIndex_MonthRegion},
    {3, "World", &GameUser::lastIndex_MonthWorld, &GameUser::targetIndex_MonthWorld},
}};

} // namespace

void UISideBubbleTip::ArmNotice(int level, int answerCount) {
    auto& user = GameUser::Instance();
    // Draws just once per notice: as soon as noticeState is no longer -1, further calls for the
    // level leave it alone.
    if (!user.shouldShowLevelUpNotice || user.noticeLevel != level || user.noticeState != -1) return;
    // Both ends are included, so an answerCount of 3 gives 0, 1, 2 or 3.
    user.noticeState = platform::Random::current().rangeInclusive(0, answerCount);
    GameUser::Save();
}

void UISideBubbleTip::start() {
    cloud_kit::onClick(btnClose, [this] { btnCloseClick(); });
}

void UISideBubbleTip::CheckRankUpShow(int state) {
    auto& user = GameUser::Instance();
    const auto* cloud = FirebaseManager::Instance();
    if (!(cloud && cloud->show_New_Leadboard) || state != user.noticeState) return;
    // Cleared and saved before the bubble shows, so the same notice does not come up twice. The
    // noticeTag stays, since Init() still needs it to find the board.
    user.shouldShowLevelUpNotice = false;
    user.noticeState = -1;
    GameUser::Save();
    Init(Leaderboard);
    Show(true);
}

void UISideBubbleTip::Init(int state) {
    // An icon's place in the array is the state it stands for.
    for (std::size_t i = 0; i < activityIcons.size(); ++i)
        cloud_kit::show(activityIcons[i], static_cast<int>(i) == state);
    const auto& user = GameUser::Instance();
    if (state == Contest) {
        rankTitleText->settings.size = kContestTitleSize;
        rankTitleText->setText("Rank Change");
        // The index counts from zero, so 0 is shown as 1.
        rankText->setText(UIRank::Grouped(user.spellIndex + 1));
        // Stored rather than started here, so the closing delay runs from the moment the bubble is
        // up.
        afterShow_ = [this] { closeRoutine_ = scene().routines().start(node(), DoCloseTip()); };
        return;
    }
    if (state != Leaderboard) return;
    rankTitleText->settings.size = kBoardTitleSize;
    for (const BoardNotice& notice : kNotices) {
        if (notice.tag != user.noticeTag) continue;
        rankTitleText->setText(notice.title);
        // Copied now, so the count keeps these two ranks even if the user's data changes before it
        // starts.
        const int from = user.*notice.last, to = user.*notice.target;
        rankText->setText(UIRank::Grouped(from));
        afterShow_ = [this, from, to] { RankJump(from, to); };
        return;
    }
}

void UISideBubbleTip::BeforeShow() {
    placeClearOfBoard();
    EnterSoundEvent();
}

// Cells can fill the board's whole width, so the bubble takes the header above them, centred between
// the way back and the coins; a header lower than the bubble shrinks it.
void UISideBubbleTip::placeClearOfBoard() {
    const UIControl* control = UIControl::selfInstance;
    const UIGame* board = control ? control->uIGame : nullptr;
    // Without a visible board there is nothing to avoid, and the bubble stays where it was laid
    // out.
    if (!bubbleSlot || !board || !board->blockParent || !board->node().activeInHierarchy()) return;
    const engine::Node& space = node();
    const float cellsTop = topIn(space, *board->blockParent);
    const float screenTop = topIn(space, board->node());
    const float reach = kBubbleHeight + kCloseOverhang;
    // A gap is kept both above and below. With cells ending at 300 and the screen at 500, the room
    // is 200 - 48 = 152; a reach of 304 would then give a scale of 0.5. The lower bound keeps the
    // scale from going negative when the header is too low.
    const float room = std::max(0.0f, screenTop - cellsTop - 2 * kBoardGap);
    const float scale = std::min(1.0f, room / reach);
    const float centreX = space.worldToLocal(board->node().worldPosition()).x;
    // Puts the lower edge of the scaled bubble one gap above the cells. The close button's
    // overhang counts in reach but not here, as it does not shift the bubble's own centre.
    const float centreY = cellsTop + kBoardGap + kBubbleHeight * scale * 0.5f;
    engine::RectTransform& slot = bubbleSlot->rect;
    slot.anchorMin = slot.anchorMax = slot.pivot = {0.5f, 0.5f};
    // With centred anchors the position is measured from the middle of the rectangle, so that
    // middle is subtracted.
    slot.anchoredPosition = glm::vec2{centreX, centreY} - space.localRect().center();
    bubbleSlot->localScale = {scale, scale, 1};
}

void UISideBubbleTip::AfterShow() {
    // Empties the member before the call, so the step runs once and a new one stored during the
    // call is kept.
    if (auto then = std::exchange(afterShow_, {})) then();
}

void UISideBubbleTip::RankJump(int from, int to) {
    auto& count = engine::tween::value(
        node(), static_cast<float>(from), static_cast<float>(to), kJumpSeconds, [this](float v) {
            // Rounded down, so a new rank appears when the count has fully reached it on the way
            // up: 41.9 still shows 41.
            rankText->setText(UIRank::Grouped(static_cast<long long>(std::floor(v))));
            cloud_kit::play(VelmorGame::GameMusic::BILL_WORD_ALREADY);
        });
    count.setDelay(kJumpDelay).setEase(engine::Ease::InCubic);
    count.onStart([this] {
        if (zoomAnim) zoomAnim->setTrigger("Zoom");
    });
    // The closing delay starts after the count has ended, which leaves the final rank on screen
    // for the whole of it.
    count.onComplete([this] { closeRoutine_ = scene().routines().start(node(), DoCloseTip()); });
}

engine::Routine UISideBubbleTip::DoCloseTip() {
    co_await engine::Seconds{kCloseAfter};
    Close(true);
}

void UISideBubbleTip::btnCloseClick() {
    // Ends the pending timer first, or it would close the bubble a second time.
    if (closeRoutine_) scene().routines().stop(closeRoutine_);
    closeRoutine_ = 0;
    Close(true);
}

void UISideBubbleTip::EnterSoundEvent() {
    cloud_kit::play(VelmorGame::GameMusic::POP_UP);
}
