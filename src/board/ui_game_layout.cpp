#include "board/block.h"
#include "board/layout_parts.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/touch_base.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <memory>

namespace board {
namespace {

using engine::Clip;
using engine::Interp;
using engine::Node;
using layout::sized;
using layout::stretched;
namespace palette = look::palette;

// Canvas units of the reference screen (1280 x 2276), from its centre.
constexpr glm::vec2 kBoardArea{1120, 1000};
constexpr float kBoardY = 330;
constexpr float kWheelDiameter = 760;
constexpr float kWheelY = -640;
constexpr float kWordY = -175;
constexpr float kSideButton = 150;
constexpr float kSideX = 500;
constexpr float kTopY = 1030;
constexpr float kIntroSeconds = 0.45f;

Node& anchoredTop(Node& parent, std::string name, glm::vec2 size, glm::vec2 at) {
    Node& node = sized(parent, std::move(name), size, at);
    node.rect.anchorMin = node.rect.anchorMax = {0.5f, 1.0f};
    return node;
}

void header(Node& root, UIGame& game) {
    Node& back = look::roundButton(root, "btnBack", look::glyph::back, 120).node();
    back.rect.anchorMin = back.rect.anchorMax = {0, 1};
    back.rect.anchoredPosition = {110, -110};
    back.get<engine::Button>()->onClick.connect([h = root.handle()] {
        if (h) h->get<UIGame>()->btnBackClick();
    });
    Node& title = anchoredTop(root, "levelInfoObj", {700, 180}, {0, -120});
    game.Title = &look::label(sized(title, "Title", {700, 100}, {0, 30}), "label", "", look::type::headline,
                              palette::white);
    game.SecTitle = &look::label(sized(title, "SecTitle", {700, 60}, {0, -50}), "label", "",
                                 look::type::caption, palette::white);
    game.ban3Obj = &anchoredTop(root, "ban3Obj", {900, 60}, {0, -260});
    look::label(*game.ban3Obj, "label", "No three-letter words in this level", look::type::small,
                palette::white.withAlpha(0.85f));
}

void wordDisplay(Node& root, UIGame& game) {
    Node& display = sized(root, "TipLetter", {0, 120}, {0, kWordY});
    auto& pill = display.add<engine::Shape>();
    pill.color = palette::coral;
    pill.radii = engine::CornerRadii::all(60);
    pill.raycastTarget = false;
    game.TipLetter = &display;
    Node& text = sized(display, "tipLetterText", {0, 120});
    game.tipLetterTextRect = &text;
    game.tipLetterText = &look::label(text, "label", "", look::type::title, palette::white);
    game.TipAni = &display.add<engine::Animator>();
    auto pop = [](std::string name, float peak) {
        auto clip = std::make_shared<Clip>(std::move(name), 0.3f);
        clip->scale("", {{0, {1, 1, 1}}, {0.12f, {peak, peak, 1}}, {0.3f, {1, 1, 1}}}, Interp::Smooth)
            .event(0.3f, "tipLetterDone");
        return clip;
    };
    auto wrong = std::make_shared<Clip>("Wrong", 0.3f);
    wrong->euler("", {{0, {0, 0, 0}}, {0.08f, {0, 0, 6}}, {0.16f, {0, 0, -6}}, {0.3f, {0, 0, 0}}})
        .event(0.3f, "tipLetterDone");
    game.TipAni->addState("Idle", pop("Idle", 1))
        .addState("Win", pop("Win", 1.15f))
        .addState("Repeat", pop("Repeat", 1.05f))
        .addState("Wrong", wrong);
    for (const char* to : {"Idle", "Win", "Repeat", "Wrong"})
        game.TipAni->addTransition({"", to, to});
    // After its answer the display hands back to the swipe in progress, empty after a release.
    game.TipAni->on("tipLetterDone", [h = root.handle()] {
        if (h) h->get<UIGame>()->updateTipLetter();
    });
}

void wheel(Node& root, UIGame& game) {
    Node& area = sized(root, "wheel", {kWheelDiameter, kWheelDiameter}, {0, kWheelY});
    auto& circle = stretched(area, "useCircle").add<engine::Shape>();
    circle.circle = true;
    circle.color = palette::white.withAlpha(0.7f);
    circle.raycastTarget = false;
    game.TipLetterParent = &stretched(area, "TipLetterParent");
    game.TouchPos = &sized(root, "TouchPos", {0, 0});
    game.TouchPosTra = game.TouchPos;
}

void sideButtons(Node& root, UIGame& game) {
    struct Side {
        const char* name;
        char32_t glyph;
        glm::vec2 at;
    };
    const Side sides[] = {{"btnChange", look::glyph::shuffle, {-kSideX, kWheelY + 260}},
                          {"btnTip", look::glyph::bulb, {kSideX, kWheelY + 260}},
                          {"btnHummer", look::glyph::hammer, {-kSideX, kWheelY - 260}},
                          {"btnRock", look::glyph::rocket, {kSideX, kWheelY - 260}}};
    for (const Side& side : sides) {
        Node& button = look::roundButton(root, side.name, side.glyph, kSideButton).node();
        button.rect.anchoredPosition = side.at;
    }
    Node& dictionary = look::roundButton(root, "btnDictionary", look::glyph::book, 120).node();
    dictionary.rect.anchorMin = dictionary.rect.anchorMax = {1, 1};
    dictionary.rect.anchoredPosition = {-110, -110};
    game.btnDictionary = &dictionary;
    Node& extra = look::roundButton(root, "btnExtraWord", look::glyph::star, 120).node();
    extra.rect.anchoredPosition = {-kSideX, kWheelY + 450};
    extra.setActive(false);
    game.btnExtraWord = &extra;
    game.btnExtraWordText =
        &look::label(look::badge(extra, "count", ""), "label", "", look::type::small, palette::white);
}

// "Open" switches the state object on and slides the board in; it ends with the wheel at rest.
void timelines(Node& root, UIGame& game) {
    auto& anim = root.add<engine::Animator>();
    auto fade = [](Node& node, float a) {
        if (auto* group = node.get<engine::CanvasGroup>()) group->alpha = a;
    };
    auto open = std::make_shared<Clip>("Open", kIntroSeconds);
    open->active("aniObjState", {{0, true}})
        .value("", {{0, {0, 0, 0}}, {kIntroSeconds * 0.6f, {1, 0, 0}}}, fade)
        .scale("wheel", {{0, {0.85f, 0.85f, 1}}, {kIntroSeconds, {1, 1, 1}}}, Interp::Smooth)
        .event(kIntroSeconds, "gameInComplete");
    auto close = std::make_shared<Clip>("Close", 0.2f);
    close->value("", {{0, {1, 0, 0}}, {0.2f, {0, 0, 0}}}, fade).active("aniObjState", {{0.2f, false}});
    anim.addState("Open", open).addState("Close", close);
    anim.on("gameInComplete", [h = root.handle()] {
        if (h) h->get<UIGame>()->gameInComplete();
    });
    game.anim = &anim;
}

Node& buildUIGame(Node& parent) {
    Node& root = stretched(parent, "UIGame");
    root.add<engine::CanvasGroup>();
    UIGame& game = root.add<UIGame>();
    game.aniObjState = &sized(root, "aniObjState", {0, 0});
    game.aniObjState->setActive(false);
    Node& area = sized(root, "areaTrans", kBoardArea, {0, kBoardY});
    game.width = kBoardArea.x;
    game.height = kBoardArea.y;
    game.blockParent = &stretched(area, "blockParent");
    header(root, game);
    wordDisplay(root, game);
    wheel(root, game);
    sideButtons(root, game);
    timelines(root, game);

    TouchBase& touch = root.add<TouchBase>();
    touch.RegistTouchFunc([h = root.handle()](int index, TouchBase::TouchBaseType type, glm::vec3 at) {
        if (h) h->get<UIGame>()->OnTouched(index, static_cast<int>(type), at);
    });
    game.touchBase = &touch;
    return root;
}

} // namespace

void registerBoardScreen(engine::Scene& scene) {
    scene.registerTemplate("Prefabs/UIGame", buildUIGame);
}

} // namespace board
