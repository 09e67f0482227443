/*
 * Runs the hatching of one butterfly. Init readies a closed pupa; the button press starts the
 * opening animation and asks GameUser for a new butterfly; setButterData stores the result in
 * NewButter. The animation then calls back through UpToUIActivityNewPupa to release the butterfly,
 * launch it and close the dialog. What follows depends on afterCloseCallback: the merge dialog
 * when butterflies were merged, otherwise a check for the next event.
 */
#include "meta/ui_activity_new_pupa.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/newborn.h"
#include "meta/butterfly/pupa_picture.h"
#include "meta/ui_activity_butterfly_merge.h"
#include "meta/ui_butterfly.h"

namespace {

UIControl* control() {
    return UIControl::selfInstance;
}

void nextHatch() {
    if (auto* c = control(); c && c->uIButterfly) c->uIButterfly->checkNewEvent();
}

void playSound(std::string_view name) {
    if (auto* music = VelmorGame::GameMusic::instance) music->playMusicSound(name);
}

} // namespace

void UIActivityNewPupa::Init(int kind) {
    if (btnContent) btnContent->setActive(true);
    canClick = true;
    const int type = pupa_picture::typeOfKind(kind);
    for (std::size_t i = 0; i < pupaSprites.size(); ++i)
        pupaSprites[i]->setActive(static_cast<int>(i) == type);
    if (pupaAni) pupaAni->setTrigger("close");
}

void UIActivityNewPupa::btnHatchClick() {
    if (!canClick) return;
    // Cleared before anything else so that a second press cannot create another butterfly; Init
    // allows pressing again.
    canClick = false;
    if (btnContent) btnContent->setActive(false);
    VelmorGame::playClick();
    playSound(VelmorGame::GameMusic::butter_hatch);
    if (pupaAni) {
        // A press in the frame the dialog opened must not be undone by the closing that is still pending.
        pupaAni->resetTrigger("close");
        pupaAni->setTrigger("open");
    }
    auto& u = GameUser::Instance();
    u.creNewOneButterfly();
    u.getNewButterData();
}

// Must run before the timeline releases the butterfly, because startButterTofly reads NewButter.
void UIActivityNewPupa::setButterData(int id, int kind, int level, const std::string& str,
                                      const std::vector<int>& merger) {
    NewButter = {id, kind, level, str, merger};
    // The merge dialog is prepared here, while the new butterfly's data is at hand, but shown from
    // the callback.
    if (!merger.empty()) {
        if (auto* c = control(); c && c->uIActivityButterfly_Merge) {
            UIActivityButterfly_Merge& merge = *c->uIActivityButterfly_Merge;
            merge.Init(kind, level, id, merger);
            afterCloseCallback = [this, &merge] {
                afterCloseCallback = nullptr;
                merge.Show(true);
            };
        }
    }
    if (pupaInfo) pupaInfo->setText(newborn::kindName(GameUser::Instance().butterActicity, kind));
}

void UIActivityNewPupa::startButterTofly() {
    if (!bornPositon) return;
    const butter& b = NewButter;
    // A merged butterfly flies under a temporary id at level 0, and the early return keeps the
    // callback that opens the merge dialog. Going on would replace it with the next hatch.
    if (!b.mergeCount.empty()) {
        newborn::bear(*bornPositon, ButterFly3d::kMergeTemporaryId, b.kind, 0, b.name, false, {});
        return;
    }
    newborn::bear(*bornPositon, b.id, b.kind, b.level, b.name, false, {});
    afterCloseCallback = [this] {
        afterCloseCallback = nullptr;
        nextHatch();
    };
}

void UIActivityNewPupa::getToTarget() {
    newborn::launch();
}

void UIActivityNewPupa::BeforeClose() {
    if (auto* c = control(); c && c->uIButterfly) c->uIButterfly->refreshTreeBar(true);
}

void UpToUIActivityNewPupa::creNewButterfly() {
    if (uIActivityNewPupa) uIActivityNewPupa->startButterTofly();
}

void UpToUIActivityNewPupa::getToTarget() {
    if (uIActivityNewPupa) uIActivityNewPupa->getToTarget();
}

void UpToUIActivityNewPupa::isTimeToClose() {
    if (uIActivityNewPupa) uIActivityNewPupa->Close(true);
}
