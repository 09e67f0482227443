#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <memory>

namespace board {
namespace {

using engine::Clip;
using engine::Interp;
using engine::Node;

// A cell is laid out at this size and scaled by the board to fit its grid.
constexpr glm::vec2 kCellSize{40, 40};
// The letter is drawn large and scaled down, so that it stays sharp when the board scales the cell up.
constexpr float kCellLetterSize = 230;
constexpr float kCellLetterScale = 0.14f;
constexpr float kWheelLetterDiameter = 150;

Node& sized(Node& parent, std::string name, glm::vec2 size) {
    Node& node = parent.addChild(std::move(name));
    node.rect.sizeDelta = size;
    return node;
}

Node& stretched(Node& parent, std::string name) {
    Node& node = parent.addChild(std::move(name));
    node.rect.stretch();
    return node;
}

std::shared_ptr<Clip> pulse(std::string name, float length, float peak, bool loop) {
    auto clip = std::make_shared<Clip>(std::move(name), length, loop);
    clip->scale("", {{0, {1, 1, 1}}, {length / 2, {peak, peak, 1}}, {length, {1, 1, 1}}}, Interp::Smooth);
    return clip;
}

// Idle rests; a hammer target breathes until struck; the strike squashes the cell and calls back at its
// lowest point; the last cell of a word pops.
void cellAnimator(Node& cell, Block& block) {
    auto& ani = cell.add<engine::Animator>();
    auto idle = std::make_shared<Clip>("Idle", 0.1f);
    idle->scale("", {{0, {1, 1, 1}}});
    auto strike = std::make_shared<Clip>("hummer_out", 0.35f);
    strike->scale("", {{0, {1, 1, 1}}, {0.15f, {0.7f, 0.7f, 1}}, {0.35f, {1, 1, 1}}}, Interp::Smooth)
        .event(0.15f, "HummerClickCallback");
    ani.addState("Idle", idle)
        .addState("hummer_in", pulse("hummer_in", 0.8f, 1.1f, true))
        .addState("hummer_out", strike)
        .addState("lastBlock", pulse("lastBlock", 0.3f, 1.2f, false));
    for (const char* to : {"Idle", "hummer_in", "hummer_out", "lastBlock"})
        ani.addTransition({"", to, to});
    ani.addTransition({"hummer_out", "Idle", "", 1.0f});
    ani.addTransition({"lastBlock", "Idle", "", 1.0f});
    ani.on("HummerClickCallback", [h = cell.handle()] {
        if (h) h->get<Block>()->HummerClickCallback();
    });
    block.ani = &ani;
}

Node& buildBlock(Node& parent) {
    Node& cell = sized(parent, "Block", kCellSize);
    Block& block = cell.add<Block>();
    block.canvasGroup = &cell.add<engine::CanvasGroup>();

    block.kuangBg = &stretched(cell, "kuangBg").add<engine::Shape>();
    block.kuangBg->color = engine::Color::clear();
    block.kuangBg->outlineWidth = 2;
    block.kuangBg->raycastTarget = false;
    block.Bg = &stretched(cell, "Bg").add<engine::Shape>();
    block.Bg->shadowColor = look::palette::shadow;
    block.Bg->shadowOffset = {0, -2};
    block.Bg->shadowSoftness = 4;

    Node& mark = sized(cell, "sepcialBg", kCellSize * 0.45f);
    mark.rect.anchorMin = mark.rect.anchorMax = {0.8f, 0.8f};
    look::coin(mark, "coin", kCellSize.x * 0.45f);
    block.sepcialBg = &mark;

    Node& letter = sized(cell, "Answer", kCellSize / kCellLetterScale);
    letter.localScale = {kCellLetterScale, kCellLetterScale, 1};
    auto& text = letter.add<engine::Text>();
    text.settings.size = kCellLetterSize;
    text.settings.style = engine::FontStyle::Bold;
    text.settings.hAlign = engine::HAlign::Center;
    text.settings.vAlign = engine::VAlign::Middle;
    text.raycastTarget = false;
    block.Answer = &text;

    Node& pupa = stretched(cell, "pupaRect");
    block.stalk = &stretched(pupa, "stalk").add<engine::Image>();
    block.pupa = &stretched(pupa, "pupa").add<engine::Image>();
    block.stalk->raycastTarget = block.pupa->raycastTarget = false;
    pupa.setActive(false);
    block.pupaRect = &pupa;
    block.coinStarPos = &sized(cell, "coinStarPos", {0, 0});

    Node& last = stretched(cell, "lastBkg");
    auto& glow = last.add<engine::Shape>();
    glow.color = look::palette::gold.withAlpha(0.5f);
    glow.raycastTarget = false;
    last.setActive(false);
    block.lastBkg = &last;

    block.btnClick = &cell.add<engine::Button>();
    block.btnClick->targetGraphic = block.Bg;
    block.btnClick->onClick.connect([h = cell.handle()] {
        if (h) h->get<Block>()->btnClickShow();
    });
    cellAnimator(cell, block);
    return cell;
}

void letterAnimator(Node& node, GameLetter& letter) {
    auto& ani = node.add<engine::Animator>();
    auto rest = [](std::string name, float scale) {
        auto clip = std::make_shared<Clip>(std::move(name), 0.12f);
        clip->scale("", {{0, {scale, scale, 1}}});
        return clip;
    };
    auto open = std::make_shared<Clip>("open", 0.12f);
    open->scale("", {{0, {1, 1, 1}}, {0.12f, {1.15f, 1.15f, 1}}}, Interp::Smooth)
        .event(0, "animationEventOpen");
    auto close = std::make_shared<Clip>("close", 0.12f);
    close->scale("", {{0, {1.15f, 1.15f, 1}}, {0.12f, {1, 1, 1}}}, Interp::Smooth)
        .event(0, "animationEventClose");
    ani.addState("idle", rest("idle", 1)).addState("open", open).addState("close", close);
    for (const char* to : {"idle", "open", "close"})
        ani.addTransition({"", to, to});
    ani.on("animationEventOpen", [h = node.handle()] {
        if (h) h->get<GameLetter>()->animationEventOpen();
    });
    ani.on("animationEventClose", [h = node.handle()] {
        if (h) h->get<GameLetter>()->animationEventClose();
    });
    letter.animator = &ani;
}

Node& buildGameLetter(Node& parent) {
    Node& node = sized(parent, "GameLetter", {kWheelLetterDiameter, kWheelLetterDiameter});
    GameLetter& letter = node.add<GameLetter>();

    // The line starts at the letter's centre and grows along its width toward the next letter.
    Node& line = sized(node, "Line", {0, 0});
    line.rect.pivot = {0, 0.5f};
    auto& bar = stretched(line, "barBG").add<engine::Shape>();
    bar.color = look::palette::coral;
    bar.raycastTarget = false;
    letter.Line = &line;
    letter.barBG = &bar;

    auto& disc = stretched(node, "Bg").add<engine::Shape>();
    disc.circle = true;
    disc.color = look::palette::coral;
    disc.raycastTarget = false;
    letter.Bg = &disc;
    letter.TipLetter = &look::label(node, "TipLetter", "", look::type::headline, look::palette::white);
    letter.TipLetter->raycastTarget = false;
    letterAnimator(node, letter);
    return node;
}

} // namespace

void registerBoardPieces(engine::Scene& scene) {
    scene.registerTemplate(kBlockTemplate, buildBlock);
    scene.registerTemplate(kLetterTemplate, buildGameLetter);
}

} // namespace board
