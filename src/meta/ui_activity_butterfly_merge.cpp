/*
 * Plays the merging of two butterflies into a bigger one, in one or two rounds. Init stores the
 * ids still to be used in mergeTimes and dresses the pair; a tap then starts the animation, whose
 * events come back through UIActivityButterfly_Merge_Ani to bear the newborn, launch it and close
 * the dialog. The length of mergeTimes steers the flow: one id means the final butterfly, more
 * mean a temporary medium one first. What follows a round is left in afterCloseCallback, so it
 * waits for the dialog to close.
 */
#include "meta/ui_activity_butterfly_merge.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/newborn.h"
#include "meta/ui_butterfly.h"

#include <algorithm>

namespace {

constexpr int kMedium = 1;

int eventPlace() {
    return GameUser::Instance().butterActicity;
}

} // namespace

void UIActivityButterfly_Merge::Init(int kind, int level, int id, const std::vector<int>& ids) {
    mergeTimes = ids;
    fakeButter.kind = kind;
    fakeButter.level = level;
    fakeButter.id = id;
    creMergeFly();
}

void UIActivityButterfly_Merge::creMergeFly() {
    const std::array<const Wings*, 4> wingSets{&sprites, &forestSprite, &garednSprite, &purpleGarednSprite};
    // Both tables are indexed by event place and must list the places in the same order, or a body
    // would get another place's wings.
    const std::array<const Bodies*, 4> bodySets{&bodys, &forestBody, &gardenBody, &purpleGardenBody};
    const auto place = static_cast<std::size_t>(std::clamp(eventPlace(), 0, 3));
    const auto kind = static_cast<std::size_t>(std::clamp(fakeButter.kind, 0, 8));
    for (auto* wing : {butterfly1_0, butterfly1_1, butterfly2_0, butterfly2_1})
        if (wing) wing->show((*wingSets[place])[kind]);
    for (auto* body : {butterflyBody_1, butterflyBody_2})
        if (body) butterfly_picture::showBody(*body, (*bodySets[place])[kind]);
    const std::string n = newborn::kindName(eventPlace(), fakeButter.kind);
    if (mergeText) mergeText->setText("Two " + n);
    // A large result from two ids takes two rounds: the first is announced as medium, and the
    // round with one id left as large.
    const bool large = fakeButter.level != kMedium && mergeTimes.size() == 1;
    if (levelInfo) levelInfo->setText((large ? "large " : "medium ") + n);
    if (btnMerge) btnMerge->node().setActive(true);
}

void UIActivityButterfly_Merge::BeforeShow() {
    StackedDialog::BeforeShow();
    // Each showing plays the merge from its start.
    if (mergeAni) {
        // A merge trigger left over from before could otherwise start the animation without a tap.
        mergeAni->resetTrigger("merge");
        mergeAni->play("idle");
    }
}

void UIActivityButterfly_Merge::btnMergerClick() {
    VelmorGame::playClick();
    // Hidden until creMergeFly runs again, so a second tap cannot trigger the merge twice.
    if (btnMerge) btnMerge->node().setActive(false);
    for (const auto* parts : {&butterfly1, &butterfly2})
        if (parts->wings) parts->wings->setTrigger("fly");
    if (mergeAni) mergeAni->setTrigger("merge");
}

void UIActivityButterfly_Merge::StartMergeSoundEvent() {
    if (auto* music = VelmorGame::GameMusic::instance)
        music->playMusicSound(VelmorGame::GameMusic::butterfly_merge);
}

void UIActivityButterfly_Merge::butterflyIn() {
    if (mergeTimes.empty() || !bornPositon) return;
    // The temporary butterfly of an earlier round goes before the next newborn appears.
    newborn::remove(ButterFly3d::kMergeTemporaryId);
    if (mergeTimes.size() == 1) {
        const int last = mergeTimes.front();
        newborn::bear(*bornPositon, fakeButter.id, fakeButter.kind, fakeButter.level, "", true, {last});
        // With the list empty, a repeated animation event stops at the check above and bears no
        // second butterfly.
        mergeTimes.clear();
        afterCloseCallback = [this] {
            afterCloseCallback = nullptr;
            if (auto* c = UIControl::selfInstance; c && c->uIButterfly) c->uIButterfly->checkNewEvent();
        };
        return;
    }
    const int first = mergeTimes.front();
    mergeTimes.erase(mergeTimes.begin());
    newborn::bear(*bornPositon, ButterFly3d::kMergeTemporaryId, fakeButter.kind, kMedium, "", true, {first});
    // Starting with two ids, this finds one left after the first close, relabels the dialog and
    // shows it again; that second round takes the branch above.
    afterCloseCallback = [this] {
        afterCloseCallback = nullptr;
        if (mergeTimes.size() != 1) return;
        creMergeFly();
        Show(true);
    };
}

void UIActivityButterfly_Merge::getToTarget() {
    newborn::launch();
}

// Animation events arrive on this component, which passes them on to the dialog and ignores them
// while no dialog is set.
void UIActivityButterfly_Merge_Ani::isTimeToIn() {
    if (uIActivityButterfly_Merge) uIActivityButterfly_Merge->butterflyIn();
}

// Closing here is what leads on to afterCloseCallback, so butterflyIn has to come earlier in the
// animation.
void UIActivityButterfly_Merge_Ani::isTimeToOut() {
    if (uIActivityButterfly_Merge) uIActivityButterfly_Merge->Close(true);
}

void UIActivityButterfly_Merge_Ani::StartMergeSoundEvent() {
    if (uIActivityButterfly_Merge) uIActivityButterfly_Merge->StartMergeSoundEvent();
}

void UIActivityButterfly_Merge_Ani::getToTarget() {
    if (uIActivityButterfly_Merge) uIActivityButterfly_Merge->getToTarget();
}
