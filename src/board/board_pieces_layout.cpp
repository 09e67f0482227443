/*
 * Builds the node trees for a crossword cell, a wheel letter and a flying letter, and registers
 * the three builders as scene templates. Each builder creates the nodes, adds the component and
 * stores pointers to the pieces in it, so game code reaches them without looking them up by name.
 * The cell and the wheel letter also get an animator whose clips address child nodes by name and
 * whose events call back into the component. Node names and clip paths must therefore change
 * together.
 */
#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/layout_parts.h"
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
#include "screens/flight_pieces.h"

#include <fmt/format.h>
#include <memory>

namespace board {
namespace {

using engine::Clip;
using engine::Interp;
using engine::Node;
using layout::sized;
using layout::stretched;

// A cell is laid out at this size, a little under the grid's step of 100, and scaled by the board.
constexpr glm::vec2 kCellSize{94, 94};
// The letter is laid out large and scaled down to the cell's resting letter scale.
constexpr float kCellLetterScale = 0.14f;
// 60 / 0.14 is about 428.6, which the letter's own scale of 0.14 brings back to an apparent size
// of 60 on the cell.
constexpr float kCellLetterSize = 60 / kCellLetterScale;
constexpr float kCoinShare = 0.55f;
constexpr float kWheelLetterDiameter = 150;
constexpr float kLineRound = 20;
// The board scales a wheel letter's label by about 0.3; laid out at this size it reads well.
constexpr glm::vec2 kWheelLabelBox{560, 560};
constexpr float kWheelLabelSize = 280;

// The board scales the cell's root; its clips move the face inside it.
constexpr const char* kFace = "face";

// Starts and ends at scale 1 with the peak halfway, so a looping pulse has no jump at the seam:
// length 0.8 and peak 1.1 give 1, then 1.1 at 0.4, then 1 at 0.8.
std::shared_ptr<Clip> pulse(std::string name, float length, float peak, bool loop) {
    auto clip = std::make_shared<Clip>(std::move(name), length, loop);
    clip->scale(kFace, {{0, {1, 1, 1}}, {length / 2, {peak, peak, 1}}, {length, {1, 1, 1}}}, Interp::Smooth);
    return clip;
}

// Idle rests; a hammer target breathes until struck; the strike squashes the cell and calls back at its
// lowest point; the last cell of a word pops.
void cellAnimator(Node& cell, Block& block) {
    auto& ani = cell.add<engine::Animator>();
    auto idle = std::make_shared<Clip>("Idle", 0.1f);
    idle->scale(kFace, {{0, {1, 1, 1}}});
    // The 0.7 key and the event share the time 0.15; move them together, or the callback no longer
    // falls on the lowest point.
    auto strike = std::make_shared<Clip>("hummer_out", 0.35f);
    strike->scale(kFace, {{0, {1, 1, 1}}, {0.15f, {0.7f, 0.7f, 1}}, {0.35f, {1, 1, 1}}}, Interp::Smooth)
        .event(0.15f, "HummerClickCallback");
    ani.addState("Idle", idle)
        .addState("hummer_in", pulse("hummer_in", 0.8f, 1.1f, true))
        .addState("hummer_out", strike)
        .addState("lastBlock", pulse("lastBlock", 0.3f, 1.2f, false));
    // The source state is left empty so that each state can be entered from whichever one is
    // playing, by a trigger of its own name.
    for (const char* to : {"Idle", "hummer_in", "hummer_out", "lastBlock"})
        ani.addTransition({"", to, to});
    // The strike and the pop play once and then go back to Idle without a trigger. "hummer_in" has
    // no such way back: it loops until another trigger arrives.
    ani.addTransition({"hummer_out", "Idle", "", 1.0f});
    ani.addTransition({"lastBlock", "Idle", "", 1.0f});
    // The callback captures a handle and tests it, so an event that comes after the cell is gone
    // does nothing.
    ani.on("HummerClickCallback", [h = cell.handle()] {
        if (h) h->get<Block>()->HummerClickCallback();
    });
    ani.play("Idle");
    block.ani = &ani;
}

Node& buildBlock(Node& parent) {
    Node& cell = sized(parent, "Block", kCellSize);
    Block& block = cell.add<Block>();
    block.canvasGroup = &cell.add<engine::CanvasGroup>();
    Node& face = stretched(cell, kFace);

    block.kuangBg = &stretched(face, "kuangBg").add<engine::Shape>();
    block.kuangBg->color = engine::Color::clear();
    block.kuangBg->outlineWidth = 2;
    // The frame, the letter, the pupa pictures and the glow are all kept out of raycasts, leaving
    // the tap to Bg, the button's target graphic.
    block.kuangBg->raycastTarget = false;
    block.Bg = &stretched(face, "Bg").add<engine::Shape>();
    block.Bg->shadowColor = look::palette::shadow;
    block.Bg->shadowOffset = {0, -4};
    block.Bg->shadowSoftness = 6;

    // A coin cell shows its coin in the middle until the letter lands.
    Node& mark = sized(face, "sepcialBg", kCellSize * kCoinShare);
    look::coin(mark, "coin", kCellSize.x * kCoinShare);
    block.sepcialBg = &mark;

    // The box is enlarged by the same factor as the type: 94 / 0.14 is about 671, which scales
    // back to the cell's 94.
    Node& letter = sized(face, "Answer", kCellSize / kCellLetterScale);
    letter.localScale = {kCellLetterScale, kCellLetterScale, 1};
    auto& text = letter.add<engine::Text>();
    text.settings.size = kCellLetterSize;
    text.settings.style = engine::FontStyle::Bold;
    text.settings.hAlign = engine::HAlign::Center;
    text.settings.vAlign = engine::VAlign::Middle;
    text.raycastTarget = false;
    block.Answer = &text;

    Node& pupa = stretched(face, "pupaRect");
    block.stalk = &stretched(pupa, "stalk").add<engine::Image>();
    block.pupa = &stretched(pupa, "pupa").add<engine::Image>();
    block.stalk->raycastTarget = block.pupa->raycastTarget = false;
    block.stalk->preserveAspect = block.pupa->preserveAspect = true;
    // Both lists are filled in one pass, so an index picks a matching pupa and stalk, such as
    // "Pupa/pupa_1" with "Pupa/stalk_1".
    for (int kind = 0; kind < 3; ++kind) {
        block.pupaBkgs.push_back(fmt::format("Pupa/pupa_{}", kind));
        block.stalks.push_back(fmt::format("Pupa/stalk_{}", kind));
    }
    pupa.setActive(false);
    block.pupaRect = &pupa;
    // Has no size and draws nothing; it only marks the centre of the face as a position.
    block.coinStarPos = &sized(face, "coinStarPos", {0, 0});

    Node& last = stretched(face, "lastBkg");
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

// "open" ends at scale 1.15 with the disc opaque, exactly where "close" begins. Keep those keys
// equal, or the letter jumps when it is let go.
void letterAnimator(Node& node, GameLetter& letter) {
    auto& ani = node.add<engine::Animator>();
    // The disc shows only while the letter is chosen.
    auto discAlpha = [](Node& disc, float a) {
        // The setter takes a single float, so the keys below carry the alpha in their first number
        // and leave the other two at zero.
        if (auto* g = disc.get<engine::Shape>()) g->setAlpha(a);
    };
    auto idle = std::make_shared<Clip>("idle", 0.12f, true);
    idle->scale("", {{0, {1, 1, 1}}}).value("Bg", {{0, {0, 0, 0}}}, discAlpha);
    auto open = std::make_shared<Clip>("open", 0.12f);
    open->scale("", {{0, {1, 1, 1}}, {0.12f, {1.15f, 1.15f, 1}}}, Interp::Smooth)
        .value("Bg", {{0, {0, 0, 0}}, {0.06f, {1, 0, 0}}}, discAlpha)
        .event(0, "animationEventOpen");
    auto close = std::make_shared<Clip>("close", 0.12f);
    close->scale("", {{0, {1.15f, 1.15f, 1}}, {0.12f, {1, 1, 1}}}, Interp::Smooth)
        .value("Bg", {{0, {1, 0, 0}}, {0.12f, {0, 0, 0}}}, discAlpha)
        .event(0, "animationEventClose");
    ani.addState("idle", idle).addState("open", open).addState("close", close);
    for (const char* to : {"idle", "open", "close"})
        ani.addTransition({"", to, to});
    // "idle" carries no event, so it can start before the two handlers below are connected.
    ani.play("idle");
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
    // With the pivot at the middle of the left edge, a wider line moves only its far end, and
    // turning it swings it about the letter's centre.
    line.rect.pivot = {0, 0.5f};
    auto& bar = stretched(line, "barBG").add<engine::Shape>();
    bar.color = look::palette::coral;
    bar.radii = engine::CornerRadii::all(kLineRound);
    bar.raycastTarget = false;
    letter.Line = &line;
    letter.barBG = &bar;

    auto& disc = stretched(node, "Bg").add<engine::Shape>();
    disc.circle = true;
    disc.color = look::palette::coral;
    disc.raycastTarget = false;
    letter.Bg = &disc;
    letter.TipLetter = &look::label(sized(node, "TipLetter", kWheelLabelBox), "label", "", kWheelLabelSize,
                                    look::palette::white);
    letter.TipLetter->raycastTarget = false;
    letterAnimator(node, letter);
    return node;
}

} // namespace

const BoardLook& boardLook() {
    auto colour = [](look::palette::Color c, float alpha) { return glm::vec4{c.r, c.g, c.b, alpha}; };
    // Built once, on the first call, and then shared, so the returned reference stays valid for
    // callers that keep it.
    static const BoardLook shared{colour(look::palette::cream, 0.7f), colour(look::palette::white, 0.6f),
                                  colour(look::palette::ink, 1), colour(look::palette::ink, 1)};
    return shared;
}

namespace {

// A found letter's flying copy: the board sizes, colours and moves it.
engine::Node& buildFlyText(engine::Node& parent) {
    engine::Node& node = parent.scene().create("FlyText", &parent);
    node.rect.sizeDelta = {200, 200};
    FlyText& fly = node.add<FlyText>();
    fly.showText = &node.add<engine::Text>();
    // Scale and position are two pointers to the same node here, so resizing the text and moving
    // it act on one transform.
    fly.textScale = &node;
    fly.rectTransform = &node;
    return node;
}

} // namespace

// Must run before a pool asks for one of these templates by name; the three registrations do not
// depend on each other.
void registerBoardPieces(engine::Scene& scene) {
    scene.registerTemplate(kBlockTemplate, buildBlock);
    scene.registerTemplate(kLetterTemplate, buildGameLetter);
    scene.registerTemplate(kFlyTextTemplate, buildFlyText);
}

} // namespace board
