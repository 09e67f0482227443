/*
 * Runs one guided quote round in which a finger shows the player the first answer. DoInitTutorail
 * builds the field, then SetGuideLetters matches the answer to wheel letters and
 * SetGuideLineandFinger lays the lines and raises _fingerGo. update turns that flag into a
 * scheduled DoFingerGo pass, and the end of the pass raises it again, so the demonstration repeats
 * until StopGuide ends it. InitNextGame closes the tutorial and hands control to the ordinary
 * quote game. Delayed callbacks reach the screen through a node handle, since it may be gone by
 * the time they run.
 */
#include "board/game_letter.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "quote/letter_plate.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_top.h"

#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace {

constexpr float kMaskDelay = 0.2f, kMaskSeconds = 0.8f, kMaskAlpha = 0.8f, kWindowSeconds = 0.2f;
constexpr float kPassWait = 0.8f, kStepSeconds = 1;
constexpr float kStopSeconds = 0.1f;
constexpr float kLineThickness = 16;

std::string Upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void setWidth(engine::Node& node, float width) {
    node.rect.sizeDelta.x = width;
}

} // namespace

engine::Routine UIQuoteTutorial::DoInitTutorail(UIQuoteTutorial* self) {
    // Polls once a frame until the field is active in the hierarchy; a null field skips the wait.
    while (self->GameFieldObj && !self->GameFieldObj->activeInHierarchy())
        co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    self->ClearGameFiled();
    self->InitGameField(0);
    if (auto* c = UIControl::selfInstance; c && c->uITop) {
        c->uITop->hideAni();
        c->uITop->Close(true);
    }
    // Only the front answer is demonstrated. With no answers the guide never starts, because
    // SetGuideLetters is what leads to _fingerGo being raised.
    if (!self->_curAnsweList.empty()) self->SetGuideLetters(self->_curAnsweList.front());
}

// A repeated letter sends the finger to the first such letter each time.
void UIQuoteTutorial::SetGuideLetters(const std::string& answer) {
    // Emptied before the plate check, so a missing plate leaves no pointers to letters of an
    // earlier field.
    guideLetters.clear();
    if (!_curLetterPlate) return;
    for (char c : Upper(answer)) {
        for (GameLetter* letter : _curLetterPlate->gameLetters) {
            // Only the answer is uppercased, so a wheel letter must be uppercase to match. A
            // character without a match is skipped: "cat" on a wheel of A, C, T yields C, A, T,
            // but on a wheel of A, C it yields just C, A.
            if (letter->letter() == std::string(1, c)) {
                guideLetters.push_back(letter);
                break;
            }
        }
    }
    SetGuideLineandFinger();
}

// Line k runs from guide letter k towards letter k + 1, in the guide's own units.
void UIQuoteTutorial::PlaceLine(int k) {
    const auto i = static_cast<std::size_t>(k);
    // A line needs a letter at both ends: three guide letters allow k = 0 and 1.
    if (!guideObj || i >= lineGuides.size() || i + 1 >= guideLetters.size()) return;
    const glm::vec3 from = guideObj->worldToLocal(guideLetters[i]->node().worldPosition());
    const glm::vec3 to = guideObj->worldToLocal(guideLetters[i + 1]->node().worldPosition());
    const glm::vec2 along{to - from};
    engine::Node& line = *lineGuides[i];
    line.localPosition = {from.x, from.y, 0};
    // The line's width is the distance and its rotation the direction. From (0, 0) to (30, 40) it
    // becomes 50 long, turned about 53 degrees. This relies on the pivot at the line's left end,
    // set in the layout.
    line.rect.sizeDelta = {glm::length(along), kLineThickness};
    line.localEuler.z = glm::degrees(std::atan2(along.y, along.x));
}

void UIQuoteTutorial::EmptyFills() {
    for (engine::Node* fill : lineGuideFill) {
        // The tween goes first; one still running would write its own width over the zero.
        scene().tweens().killAll(*fill);
        setWidth(*fill, 0);
    }
}

void UIQuoteTutorial::SetGuideLineandFinger() {
    if (guideMask && guideMaskGroup) {
        guideMask->setActive(true);
        guideMaskGroup->alpha = 0;
        engine::CanvasGroup* group = guideMaskGroup;
        // The fade ends one second after the call (0.2 delay plus 0.8). A round that is won or not
        // ready by then gets no window.
        engine::tween::value(*guideMask, 0, kMaskAlpha, kMaskSeconds, [group](float a) { group->alpha = a; })
            .setDelay(kMaskDelay)
            .onComplete([h = node().handle()] {
                auto* self = h ? h->get<UIQuoteTutorial>() : nullptr;
                if (!self || self->gameState == QuoteGameState::VICTORY ||
                    self->gameState == QuoteGameState::NOTREADY)
                    return;
                if (self->guideObj) self->guideObj->setActive(true);
                if (self->guideWindow) engine::tween::scale(*self->guideWindow, {1, 1, 1}, kWindowSeconds);
            });
    }
    for (int k = 0; k + 1 < kGuideStops; ++k)
        PlaceLine(k);
    EmptyFills();
    // Lines are placed now but stay hidden until a finger pass begins.
    for (engine::Node* line : lineGuides)
        line->setActive(false);
    if (guideObj) guideObj->setActive(true);
    // With fewer than kGuideStops letters the mask still appears, but no finger pass is requested.
    _fingerGo = guideLetters.size() >= static_cast<std::size_t>(kGuideStops);
}

void UIQuoteTutorial::DoFingerGo() {
    wait_ = engine::tween::delayedCall(node(), kPassWait, [h = node().handle()] {
                auto* self = h ? h->get<UIQuoteTutorial>() : nullptr;
                // Checked again because the letters may have changed during the wait, and the loop
                // below indexes up to kGuideStops - 1.
                if (!self || !self->finger || self->guideLetters.size() < kGuideStops) return;
                engine::Node& hand = *self->finger;
                hand.setWorldPosition(self->guideLetters.front()->node().worldPosition());
                hand.setActive(true);
                for (engine::Node* line : self->lineGuides)
                    line->setActive(true);
                engine::Sequence& pass = engine::tween::sequence(self->node());
                for (std::size_t k = 1; k < kGuideStops; ++k) {
                    const glm::vec3 stop = self->guideLetters[k]->node().worldPosition();
                    pass.append(engine::tween::moveWorld(hand, stop, kStepSeconds));
                    if (k - 1 < self->lineGuideFill.size()) {
                        engine::Node& fill = *self->lineGuideFill[k - 1];
                        const float full = self->lineGuides[k - 1]->rect.sizeDelta.x;
                        pass.join(engine::tween::value(fill, 0, full, kStepSeconds,
                                                       [f = &fill](float w) { setWidth(*f, w); }));
                    }
                }
                pass.onComplete([h] {
                    auto* done = h ? h->get<UIQuoteTutorial>() : nullptr;
                    if (!done) return;
                    if (done->finger) done->finger->setActive(false);
                    done->EmptyFills();
                    // Asks update for the next pass, which again waits kPassWait before the finger
                    // reappears.
                    done->_fingerGo = true;
                });
                self->pass_ = pass.ref();
            }).ref();
}

void UIQuoteTutorial::StopGuide() {
    _fingerGo = false;
    // Both must be stopped: the pending wait would start a new pass, and a finished pass would
    // raise _fingerGo again.
    wait_.kill();
    pass_.kill();
    if (finger) {
        scene().tweens().killAll(*finger);
        finger->setActive(false);
    }
    EmptyFills();
    if (guideMask && guideMaskGroup) {
        // A fade-in left running would compete for the alpha and, on completing, show guideObj
        // again. The fade-out starts from the alpha reached so far, so an early stop does not
        // jump.
        scene().tweens().killAll(*guideMask);
        engine::CanvasGroup* group = guideMaskGroup;
        engine::tween::value(*guideMask, group->alpha, 0, kStopSeconds,
                             [group](float a) { group->alpha = a; });
    }
    if (guideWindow) engine::tween::scale(*guideWindow, {0, 0, 1}, kStopSeconds);
    if (guideObj) guideObj->setActive(false);
}

void UIQuoteTutorial::update(float dt) {
    UIQuoteGame::update(dt);
    if (!_fingerGo) return;
    // Lowered before the call so that one pass is scheduled, not one for each frame of the wait.
    _fingerGo = false;
    DoFingerGo();
}

void UIQuoteTutorial::InitNextGame() {
    victoryShown_ = false;
    ClearGameFiled();
    UIControl* c = UIControl::selfInstance;
    if (c) c->PopStack(StackName());
    node().setActive(false);
    if (c && c->uITop) {
        c->uITop->Show(true);
        c->uITop->UpdateMoney();
        c->uITop->showAni();
    }
    if (!quoteGame) return;
    quoteGame->node().setActive(true);
    quoteGame->Show(true);
    // The routine belongs to quoteGame's node, which was activated above, and not to this screen's
    // node, which has just been switched off.
    quoteGame->node().scene().routines().start(quoteGame->node(),
                                               DoInitGame(quoteGame, GameUser::Instance().curInLevel));
}

void UIQuoteTutorial_TipLetter::Fade() {
    if (uIGame) uIGame->UpdateTipLetter();
}
