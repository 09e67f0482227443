/*
 * Runs the look of one letter: its label, its disc, its animation and the line drawn from it. Init
 * prepares it for a level, UpdateState sets animator triggers, and the clips' events then repaint
 * the label. Template references left null are skipped.
 */
#include "board/game_letter.h"

#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

void GameLetter::Init(const std::string& _tip, Colour color, Colour nColor, Colour sColor, int _length,
                      int _index) {
    if (TipLetter) TipLetter->setText(_tip);
    linLength = static_cast<float>(_length);
    if (Line) Line->rect.sizeDelta = {0, linLength};
    const engine::Color disc{color.r, color.g, color.b, color.a};
    if (Bg) Bg->color = disc;
    if (barBG) barBG->color = disc;
    rect = {node().rect.anchoredPosition, 0};
    normalColor = nColor;
    selectColor = sColor;
    // The trigger does not paint the label itself, so the normal colour is set directly after it.
    setPlayAnimation("idle");
    paintLabel(normalColor);
    index = _index;
}

void GameLetter::UpdateState(int _type) {
    static constexpr std::array<std::string_view, 3> kTriggers = {"idle", "open", "close"};
    // The order of kTriggers must follow State; the range check keeps other numbers from indexing
    // past the array.
    if (_type >= Idle && _type <= Close) setPlayAnimation(kTriggers[static_cast<std::size_t>(_type)]);
}

void GameLetter::setPos() {
    Pos = node().worldPosition();
}

void GameLetter::setPlayAnimation(std::string_view trigger) {
    if (animator) animator->setTrigger(trigger);
}

const std::string& GameLetter::letter() const {
    // Static, so that the returned reference stays valid when there is no label.
    static const std::string none;
    return TipLetter ? TipLetter->text() : none;
}

void GameLetter::animationEventOpen() {
    paintLabel(selectColor);
}

void GameLetter::animationEventClose() {
    dropLine();
    paintLabel(normalColor);
}

void GameLetter::paintLabel(Colour colour) {
    if (TipLetter) TipLetter->color = {colour.r, colour.g, colour.b, colour.a};
}

void GameLetter::aimLine(glm::vec3 world, int thickness) {
    constexpr float kTinyDirection = 1e-5f;
    if (!Line) return;
    glm::vec2 d = glm::vec2(node().worldToLocal(world));
    float length = glm::length(d);
    // With the finger on the letter's centre the direction stays zero instead of dividing by zero,
    // and the angle becomes 0. A local point (30, 40) gives length 50, direction (0.6, 0.8) and
    // about 53 degrees.
    glm::vec2 dir = length > kTinyDirection ? d / length : glm::vec2(0);
    Line->localEuler.z = glm::degrees(std::atan2(dir.y, dir.x));
    Line->rect.sizeDelta = {std::floor(length), static_cast<float>(thickness)};
}

void GameLetter::dropLine() {
    // Brings back the thickness from Init, since aimLine may have set another.
    if (Line) Line->rect.sizeDelta = {0, linLength};
}
