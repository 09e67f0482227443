/*
 * Tracks open screens by name and sends the back key to the close action of the topmost one.
 * update polls the key, and OnBackKey matches the last name in UIStack against a fixed table. The
 * closing methods switch the canvas groups between the main, quote and activity views.
 */
#include "board/ui_dictionary.h"
#include "board/ui_extra_words.h"
#include "cloud/ui_fllow_face_book.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "meta/ui_academic_title.h"
#include "meta/ui_activity_entry.h"
#include "meta/ui_activity_map_info.h"
#include "meta/ui_burtterfly_map.h"
#include "meta/ui_butterfly.h"
#include "meta/ui_piggy_bank.h"
#include "meta/ui_shop.h"
#include "screens/ui_level.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_tips.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using BackAction = void (*)(UIControl&);

template <class T> void closeAnimated(T* dialog) {
    if (dialog) dialog->Close(true);
}

template <class T, void (T::*Method)()> void call(T* screen) {
    if (screen) (screen->*Method)();
}

// Names the back key serves, exactly as the screens put them on the stack; any other name, "UIHome"
// and "UIGame" among them, does nothing.
const std::array<std::pair<std::string_view, BackAction>, 14> kBackKeyTable{{
    {"UIOptions", [](UIControl& c) { call<UIOptions, &UIOptions::btnCloseClick>(c.uIOptions); }},
    {"UIShop", [](UIControl& c) { call<UIShop, &UIShop::btnCloseShow>(c.uIShop); }},
    {"UIExtraWords", [](UIControl& c) { call<UIExtraWords, &UIExtraWords::btnCloseShow>(c.uIExtraWords); }},
    {"UITips", [](UIControl& c) { call<UITips, &UITips::btnCloseShow>(c.uITips); }},
    {"UILevel", [](UIControl& c) { call<UILevel, &UILevel::btnCloseClick>(c.uILevel); }},
    {"UINet", [](UIControl& c) { closeAnimated(c.uINet); }},
    {"uIDictionary", [](UIControl& c) { closeAnimated(c.uIDictionary); }},
    {"uIAcademicTitle", [](UIControl& c) { closeAnimated(c.uIAcademicTitle); }},
    {"UIPiggyBank", [](UIControl& c) { closeAnimated(c.uIPiggyBank); }},
    {"UIButterfly", [](UIControl& c) { call<UIButterfly, &UIButterfly::btnBackClick>(c.uIButterfly); }},
    {"uIBurtterflyMap", [](UIControl& c) { closeAnimated(c.uIBurtterflyMap); }},
    {"uIActivityMapInfo", [](UIControl& c) { closeAnimated(c.uIActivityMapInfo); }},
    {"uIActivityEntry", [](UIControl& c) { closeAnimated(c.uIActivityEntry); }},
    {"UIFollowFaceBook", [](UIControl& c) { closeAnimated(c.uIFllowFaceBook); }},
}};

} // namespace

void UIControl::PushStack(std::string_view name) {
    // Removing the name first keeps it on the stack at most once, and pushing an open screen moves
    // it to the top: A, B then A becomes B, A.
    PopStack(name);
    UIStack.emplace_back(name);
}

void UIControl::PopStack(std::string_view name) {
    // The name may sit anywhere in the stack, not just on top, and an absent one changes nothing.
    auto it = std::find(UIStack.begin(), UIStack.end(), name);
    if (it != UIStack.end()) UIStack.erase(it);
}

bool UIControl::InStack(std::string_view name) const {
    return std::find(UIStack.begin(), UIStack.end(), name) != UIStack.end();
}

void UIControl::OnBackKey() {
    if (UIStack.empty()) return;
    // A copy, so the name stays valid even if the action changes UIStack.
    const std::string top = UIStack.back();
    for (const auto& [name, action] : kBackKeyTable) {
        if (name == top) {
            // Nothing is popped here; taking the name off the stack is left to the screen being
            // closed.
            action(*this);
            return;
        }
    }
}

void UIControl::update(float) {
    auto* input = engine::Input::current();
    if (input && input->backPressed()) OnBackKey();
}

namespace {
// Alpha and raycast blocking change together, so a group made invisible does not go on catching
// touches.
void show(engine::CanvasGroup* group, bool on) {
    if (!group) return;
    group->alpha = on ? 1.0f : 0.0f;
    group->blocksRaycasts = on;
}
} // namespace

void UIControl::openUICanves() {
    show(uiCanvas, true);
    show(quoteCanvas, false);
    show(activityCanvas, false);
}

// The main canvas stays on along with the quote canvas, and the activity canvas keeps its state.
void UIControl::openQuoteCanvas() {
    show(uiCanvas, true);
    show(quoteCanvas, true);
}

// Hides the main canvas but leaves the quote canvas as it was; only openUICanves sets all three.
void UIControl::openActivityCanvas() {
    show(uiCanvas, false);
    show(activityCanvas, true);
}
