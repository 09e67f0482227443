/*
 * Places a plate's letters and animates them between their places and the centre. InitSelf borrows
 * letters from UIControl's pool, sizes them by their count, lets CycleLayout set them in a circle
 * and records those places in homes_. Bloom moves the letters to homes_ and PackUp moves them to
 * the centre, both through MoveAll, so InitSelf has to come first. RecycleLetters hands the
 * letters back to the pool's node.
 */
#include "quote/letter_plate.h"

#include "board/game_letter.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <iterator>

namespace {

constexpr float kFoldSeconds = 0.2f;

// The letter count that the first row of kSizes is for; its eight rows cover 3 to 10 letters.
constexpr int kTabledFrom = 3;
constexpr LetterPlate::Sizes kSizes[] = {{46, 0.32f}, {46, 0.31f}, {42, 0.30f}, {40, 0.28f},
                                         {39, 0.26f}, {35, 0.24f}, {32, 0.22f}, {28, 0.20f}};
constexpr LetterPlate::Sizes kOtherSizes{46, 0.22f};
// Turns a scale into a side length, a factor of 625: 0.32 gives 200.
constexpr float kSidePerScale = 1 / 0.0016f;
constexpr float kFinger = 0.28f;
constexpr float kFingerStep = 0.035f;
constexpr int kFingerFrom = 4;

} // namespace

void CycleLayout::SetCycleLayout() {
    const auto& children = node().children();
    const float step = children.empty() ? 0 : 360.0f / static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Clockwise from StartAngle: four children from 90 stand at 90, 0, -90 and -180 degrees.
        // The remainder below keeps a child's own rotation within half a turn, so the last gets 90
        // instead of -270.
        const float degrees = static_cast<float>(StartAngle) - step * static_cast<float>(i);
        const float theta = glm::radians(degrees);
        engine::Node& child = *children[i];
        child.rect.anchoredPosition = {0, 0};
        child.localPosition = {Radius * std::cos(theta), Radius * std::sin(theta), 0};
        // Turned so that its top points away from the centre: none on top, a quarter clockwise on the right.
        if (IsAutoRotateSelfToCenter) child.localEuler = {0, 0, std::remainder(degrees - 90, 360.0f)};
    }
}

LetterPlate::Sizes LetterPlate::SizesFor(int letters) {
    const int at = letters - kTabledFrom;
    // 11 letters give index 8, past the table, and 2 give -1; both fall to kOtherSizes.
    return at >= 0 && at < static_cast<int>(std::size(kSizes)) ? kSizes[at] : kOtherSizes;
}

float LetterPlate::FingerDistance(int letters) {
    // Up to 4 letters share 0.28; each further one takes off 0.035, so 6 give 0.21.
    return letters < kFingerFrom + 1 ? kFinger
                                     : kFinger - kFingerStep * static_cast<float>(letters - kFingerFrom);
}

void LetterPlate::InitSelf(const std::vector<std::string>& partList, Colour color, Colour ncolor,
                           Colour scolor) {
    node().localPosition = {0, 0, 0};
    node().localScale = {1, 1, 1};
    const int n = static_cast<int>(partList.size());
    const Sizes sizes = SizesFor(n);
    lineThickness = sizes.line;
    UIControl* control = UIControl::selfInstance;
    // Without a UIControl the plate is left empty. The loop indexes partList by the letters
    // received, so the pool must not return more than n.
    gameLetters = control ? control->getLetterPool<GameLetter>(n) : std::vector<GameLetter*>{};
    for (std::size_t i = 0; i < gameLetters.size(); ++i) {
        GameLetter& letter = *gameLetters[i];
        engine::Node& node = letter.node();
        node.setParent(&this->node());
        node.localPosition = {0, 0, 0};
        node.localScale = {1, 1, 1};
        node.localEuler = {0, 0, 0}; // the board may have left it turned
        node.setActive(true);
        node.rect.anchorMin = node.rect.anchorMax = node.rect.pivot = {0.5f, 0.5f};
        node.rect.sizeDelta = glm::vec2{sizes.scale * kSidePerScale};
        if (letter.TipLetter) letter.TipLetter->node().localScale = {sizes.scale, sizes.scale, 0};
        letter.Init(partList[i], color, ncolor, scolor, static_cast<int>(sizes.line), static_cast<int>(i));
    }
    if (cycle) cycle->SetCycleLayout();
    // Recorded after the layout, because these places are where Bloom sends the letters.
    homes_.clear();
    for (GameLetter* letter : gameLetters)
        homes_.push_back(letter->node().localPosition);
}

// Replaces the homes with the places setPos() leaves the letters in, so the next Bloom goes there.
void LetterPlate::SetLettersPos() {
    homes_.clear();
    for (GameLetter* letter : gameLetters) {
        letter->setPos();
        homes_.push_back(letter->node().localPosition);
    }
}

void LetterPlate::Bloom(std::function<void()> action) {
    MoveAll(true, std::move(action));
}

void LetterPlate::PackUp(std::function<void()> action) {
    MoveAll(false, std::move(action));
}

void LetterPlate::MoveAll(bool home, std::function<void()> action) {
    if (gameLetters.empty()) {
        // With no letters there is no tween to wait for, so the action runs at once.
        if (action) action();
        return;
    }
    engine::Tween* last = nullptr;
    for (std::size_t i = 0; i < gameLetters.size(); ++i) {
        engine::Node& node = gameLetters[i]->node();
        // Ends tweens still on the letter, so a PackUp during a Bloom does not pull it two ways.
        scene().tweens().killAll(node);
        const glm::vec3 to = home && i < homes_.size() ? homes_[i] : glm::vec3{0, 0, 0};
        last = &engine::tween::move(node, to, kFoldSeconds);
        last->setEase(home ? engine::Ease::OutQuad : engine::Ease::InQuad);
    }
    // The moves start together and share one duration, so the last one's end stands for the whole
    // set.
    if (action) last->onComplete(std::move(action));
}

void LetterPlate::LettertoZero() {
    // Set at once, without a tween; homes_ stays as it is, so a following Bloom spreads from the
    // centre.
    for (GameLetter* letter : gameLetters)
        letter->node().localPosition = {0, 0, 0};
}

void LetterPlate::RecycleLetters() {
    UIControl* control = UIControl::selfInstance;
    for (GameLetter* letter : gameLetters) {
        engine::Node& node = letter->node();
        // Back to the board as the board expects it: upright, full size.
        node.localEuler = {0, 0, 0};
        node.localScale = {1, 1, 1};
        if (control) node.setParent(control->letterPool.get());
    }
}
