/*
 * Shows one of several help panels in a shared dialog and cleans up whatever was put on it.
 * BeforeShow() hides all panels and Init() then switches on the one for its type, which later
 * decides what AfterShow() and BeforeClose() do. Callers can add example cells with copyObj() or
 * hand over a butterfly node with setButterflyObj(). That last path also hangs callbacks on the
 * butterfly screen, and AfterClose() takes them off again along with the copies.
 */
#include "screens/ui_tips.h"

#include "board/ui_game.h"
#include "cloud/ui_rank.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/butterfly_entry.h"
#include "meta/ui_butterfly.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view kName = "UITips";
constexpr float kExampleGap = 24;

// Looked up afresh on each use, because the callbacks below run later, when the control or its
// screen may be gone.
UIButterfly* butterflyScreen() {
    auto* control = UIControl::selfInstance;
    return control ? control->uIButterfly : nullptr;
}

} // namespace

void UITips::start() {
    if (btnClose) btnClose->onClick.connect([this] { btnCloseShow(); });
    if (btnQuoteGuide_2) btnQuoteGuide_2->onClick.connect([this] { quoteGuide_2Click(); });
    if (btnGotToButter) btnGotToButter->onClick.connect([this] { btnGotToButterClick(); });
}

// Init() has to come after this, since a panel switched on earlier would be hidden again here.
void UITips::BeforeShow() {
    for (auto* panel : panels) {
        if (panel) panel->setActive(false);
    }
    if (blockPar) blockPar->setActive(false);
    if (auto* control = UIControl::selfInstance) control->PushStack(kName);
    UIDialog::BeforeShow();
}

void UITips::Init(int Type) {
    // The type is stored even when it is out of range or has no panel, which is why BeforeClose()
    // checks the range again before indexing.
    type = Type;
    if (Type < 0 || Type >= kTypes || !panels[Type]) return;
    panels[Type]->setActive(true);
    if (Type == ExtraWordCoins && extraBlocksContent && GameUser::Instance().ABTEXT != "ATEXT") {
        // With the pivot at the top centre, the area hangs down from kExtraAreaAt whatever its
        // height.
        extraBlocksContent->rect.pivot = {0.5f, 1};
        extraBlocksContent->rect.anchoredPosition = kExtraAreaAt;
    }
}

void UITips::AfterShow() {
    if (type == ExtraWordCoins && blockPar) blockPar->setActive(true);
    UIDialog::AfterShow();
}

namespace {

// The copy is made from the same template as the board's cell: node by node and component by
// component it takes over what shows: colours, outlines and corners, texts, and what is switched on.
void copyLook(const engine::Node& from, engine::Node& to) {
    to.setActive(from.activeSelf());
    const auto& a = from.components();
    const auto& b = to.components();
    // Parts are paired by index, so both nodes need the same component order. The shorter list
    // sets the limit, and a pair that is not graphic on both sides is skipped.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        auto* shown = dynamic_cast<const engine::Graphic*>(a[i].get());
        auto* copy = dynamic_cast<engine::Graphic*>(b[i].get());
        if (!shown || !copy) continue;
        copy->color = shown->color;
        auto* shape = dynamic_cast<const engine::Shape*>(shown);
        if (auto* copyShape = dynamic_cast<engine::Shape*>(copy); shape && copyShape) {
            copyShape->radii = shape->radii;
            copyShape->outlineWidth = shape->outlineWidth;
            copyShape->outlineColor = shape->outlineColor;
            copyShape->gradient = shape->gradient;
            copyShape->color2 = shape->color2;
        }
        auto* text = dynamic_cast<const engine::Text*>(shown);
        if (auto* copyText = dynamic_cast<engine::Text*>(copy); text && copyText)
            copyText->setText(text->text());
    }
    const auto& fromChildren = from.children();
    const auto& toChildren = to.children();
    for (std::size_t i = 0; i < std::min(fromChildren.size(), toChildren.size()); ++i)
        copyLook(*fromChildren[i], *toChildren[i]);
}

} // namespace

// Returns null when there is no control, no holder or no cell template. The example area is
// preferred as parent and blockPar is the fallback; only cells in the example area are removed by
// AfterClose().
engine::Node* UITips::copyObj(const engine::Node& obj, float _scale, glm::vec2 pos) {
    auto* control = UIControl::selfInstance;
    engine::Node* holder = extraBlocksContent ? extraBlocksContent : blockPar;
    if (!control || !holder || control->block.empty()) return nullptr;
    engine::Node* cell = scene().instantiate(control->block, *holder);
    if (!cell) return nullptr;
    copyLook(obj, *cell);
    // copyLook() also copied whether the source was switched on, so a copy of a hidden cell has to
    // be switched on again.
    cell->setActive(true);
    for (const auto& component : cell->components()) {
        // An example cell is only a picture: nothing on it may take part in play or touches.
        if (dynamic_cast<engine::Graphic*>(component.get()) == nullptr) component->setEnabled(false);
    }
    cell->localScale = {_scale, _scale, 1};
    cell->rect.anchoredPosition = pos;
    // The example area is a row: the cells, drawn at their scale, stand a gap apart.
    if (auto* row = holder->get<engine::HorizontalLayoutGroup>()) {
        // The row spaces cells by their unscaled width, so the spacing makes up the difference. A
        // cell 100 wide at scale 0.6 gives 100 * -0.4 + 24 = -16: cells step by 84, which is 60
        // drawn plus the gap of 24.
        row->spacing = cell->localRect().size().x * (_scale - 1) + kExampleGap;
        row->arrange();
    }
    return cell;
}

// Takes the node over: it moves to the butterfly panel's centre and is destroyed by this dialog.
// The copy goes just before the butterfly screen shows, and the dialog closes once that screen is
// up.
void UITips::setButterflyObj(engine::Node& copy) {
    engine::Node* panel = panels[Butterflies];
    if (panel) copy.setParent(panel);
    copy.localScale = {1, 1, 1};
    copy.rect.anchorMin = copy.rect.anchorMax = {0.5f, 0.5f};
    copy.rect.anchoredPosition = {0, 0};
    object = tipObject = copy.handle();
    UIButterfly* screen = butterflyScreen();
    if (!screen) return;
    // Marks that the butterfly screen now holds callbacks pointing at this dialog, so that
    // AfterClose() knows to remove them.
    armed_ = true;
    screen->beforeShowCallback = [this] {
        destroyCopy();
        if (auto* s = butterflyScreen()) s->beforeShowCallback = nullptr;
    };
    screen->afterShowCallback = [this] {
        if (auto* s = butterflyScreen()) s->afterShowCallback = nullptr;
        Close(true);
    };
}

void UITips::btnGotToButterClick() {
    destroyCopy();
    if (UIButterfly* screen = butterflyScreen()) {
        // The copy is already gone, so only the closing step is still needed. It is set before the
        // widget's click below, which may open the screen.
        screen->beforeShowCallback = nullptr;
        armed_ = true;
        screen->afterShowCallback = [this] {
            if (auto* s = butterflyScreen()) s->afterShowCallback = nullptr;
            Close(true);
        };
    }
    // The panel explains the victory card's first full bar, so that card's widget opens the event.
    const UIControl* c = UIControl::selfInstance;
    if (Butterfly* widget = c && c->uIGame ? c->uIGame->victoryButterflyWidget() : nullptr)
        widget->butterflyClick();
}

// May run more than once for one showing, as the close button and AfterClose() both call it: the
// handle is tested first and both handles are emptied.
void UITips::destroyCopy() {
    if (auto* copy = object.get()) copy->destroy();
    object = tipObject = {};
}

void UITips::btnCloseShow() {
    // Removed here and not left to AfterClose(), so the copy does not linger while the dialog
    // closes.
    destroyCopy();
    VelmorGame::playClick();
    Close(true);
}

void UITips::quoteGuide_2Click() {
    Close(true);
}

void UITips::BeforeClose() {
    // Nothing is a valid type but has no closing animation to play, so it is left out along with
    // types out of range.
    if (type >= 0 && type < kTypes && type != Nothing && panelAnis[type])
        panelAnis[type]->setTrigger("Close");
    if (const UIControl* c = UIControl::selfInstance; type == Rank && c && c->uIRank) c->uIRank->Show(true);
    if (type == ExtraWordCoins && blockPar) blockPar->setActive(false);
    UIDialog::BeforeClose();
}

// Without the flag, each closing would wipe callbacks that this dialog never set. The flag drops
// first, so a second call does nothing.
void UITips::disarmButterflyScreen() {
    if (!armed_) return;
    armed_ = false;
    if (UIButterfly* screen = butterflyScreen()) {
        screen->beforeShowCallback = nullptr;
        screen->afterShowCallback = nullptr;
    }
}

void UITips::AfterClose() {
    // Closed some other way, the butterfly screen must not act on this copy later.
    disarmButterflyScreen();
    destroyCopy();
    // The example cells belong to this showing; switched off at once, they leave the row now.
    if (extraBlocksContent) {
        for (const auto& example : extraBlocksContent->children()) {
            example->setActive(false);
            example->destroy();
        }
    }
    // Takes off the same name that BeforeShow() pushed; the two calls must stay paired.
    if (auto* control = UIControl::selfInstance) {
        control->PopStack(kName);
        control->showPopUpIndex = -1;
    }
    UIDialog::AfterClose();
}
