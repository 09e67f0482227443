/*
 * Builds the quote screen's node tree and stores pointers to its pieces in the UIQuoteGame that
 * runs it. buildQuoteScreen lays down the sky, the playing field, the victory view and the points
 * in that order, then attaches the animator and the touch listener. Node names matter here,
 * because the clips find their targets by path. Control returns to the game through clip events:
 * the field fades, Victory_In brings up the quote, and the last event of Victory_Out starts the
 * next level. UIQuoteGame::build adds the component first, then wires the buttons that
 * buildQuoteScreen leaves unconnected.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/touch_base.h"
#include "look/dialog_timelines.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "quote/layout_kit.h"
#include "quote/ui_quote_game.h"

namespace {

using engine::Clip;
using engine::Node;
namespace palette = look::palette;
namespace glyph = look::glyph;

// The room for the quote's words. Both panels are 80 wider and 200 taller, so 1200 by 1020, which
// leaves 40 free on either side of the words.
constexpr glm::vec2 kField{1120, 820};
constexpr float kPanelY = 330; // the quote panel's centre above the screen's middle
constexpr float kWheel = 760;  // the wheel backdrop
constexpr float kWheelY = 560; // its centre above the bottom edge
constexpr float kSide = 150;   // round buttons
constexpr float kSideX = 120;  // their centres from the side edges
constexpr float kGap = 30;
constexpr float kPointsStar =
    30; // the points' star, left of the middle     // between two round buttons side by side
constexpr float kTopY = -120; // the top row's centres below the top edge
constexpr float kTitleLeft = 40, kTitleRight = 380, kTitleMinSize = 40; // the victory title's room
constexpr float kFieldOut = 0.4f;
// Has to stay above kNextIn + 0.2: the next button's swell peaks at 1.0 s and settles at 1.1 s,
// and its keys must keep their order in time.
constexpr float kVictoryIn = 1.1f;
constexpr float kNextIn = 0.8f; // the next button comes last
constexpr float kVictoryOut = 0.35f;
constexpr float kWrongShake = 0.4f, kBubbleFade = 0.2f; // the spelled word's shake, then its fade
constexpr float kShakeWidth = 24;
// Even, so that the swings to the right and to the left alternate between a resting first key and
// a resting last one.
constexpr int kShakes = 6;
constexpr float kSparkle = 96, kTwinkle = 0.3f; // the hint's star and one twinkle

using quote_kit::fill;
using quote_kit::place;

// The anchor also picks the side: an x below 0.5 puts the centre 120 in from the left edge, any
// other x 120 in from the right edge. The height is measured from the anchor, so it is negative
// under the top edge and positive above the bottom one.
engine::Button& corner(Node& parent, std::string name, char32_t icon, glm::vec2 anchor, float y) {
    auto& button = look::roundButton(parent, std::move(name), icon, kSide);
    Node& node = button.node();
    node.rect.anchorMin = node.rect.anchorMax = anchor;
    node.rect.anchoredPosition = {anchor.x < 0.5f ? kSideX : -kSideX, y};
    return button;
}

void buildTop(UIQuoteGame& game, Node& field) {
    game.exitBtn = &corner(field, "exitBtn", glyph::back, {0, 1}, kTopY);
    // Beside the way out: the top right holds the coin bar.
    game.levelBtn = &corner(field, "levelBtn", glyph::book, {0, 1}, kTopY);
    // One button and one gap further in: 120 + 150 + 30 = 300 from the left edge.
    game.levelBtn->node().rect.anchoredPosition.x += kSide + kGap;
    Node& title = place(field, "levelTitle", {560, 110}, {0.5f, 1}, {0, -65});
    game.levelText = &look::label(title, "levelText", "", look::type::title, palette::white);
    game.pvpBtn = &corner(field, "pvpBtn", glyph::trophy, {1, 1}, kTopY - 190);
    // Starts hidden, but is built all the same, so pvpBtn can be used without a null test once the
    // screen stands.
    game.pvpBtn->node().setActive(false);
}

void buildQuote(UIQuoteGame& game, Node& field) {
    Node& panel = look::panel(field, "quotePanel", kField + glm::vec2{80, 200});
    panel.rect.anchoredPosition = {0, kPanelY};
    // Raised by 30 to make room for the author: the words end 130 above the panel's bottom edge,
    // while the author's strip reaches from 25 to 95.
    game.quoteWordContainer = &place(panel, "quoteWordContainer", kField, {0.5f, 0.5f}, {0, 30});
    Node& author = place(panel, "author", {kField.x, 70}, {0.5f, 0}, {0, 25});
    game.authorText =
        &look::label(author, "authorText", "", look::type::caption, palette::inkSoft, engine::HAlign::Right);
}

// A small rounded plate on the button's lower edge, dark for a price in coins and green for a free
// count. The two tags of the hint button get the same size and place, so they cover each other if
// both are active.
engine::Node& priceTag(Node& button, std::string name, bool coin) {
    Node& tag = place(button, std::move(name), {110, 56}, {0.5f, 0}, {0, -24});
    auto& plate = tag.add<engine::Shape>();
    plate.radii = engine::CornerRadii::all(28);
    plate.color = coin ? palette::ink : palette::go;
    // Lets a tap on the tag reach the button underneath.
    plate.raycastTarget = false;
    return tag;
}

// The setter behind the clips' alpha tracks, which carry the alpha in the first number of each
// key. A node without a CanvasGroup is passed over silently, so a fade on it would simply not
// show.
void groupAlpha(Node& node, float alpha) {
    if (auto* group = node.get<engine::CanvasGroup>()) group->alpha = alpha;
}

// The bubble's "Wrong" shakes the word and lets it go, "Fade" lets it go at once; either ends by
// fitting the bubble to what is spelled then. "Idle" stands it back, as spelling starts again.
void addBubbleTimelines(Node& bubble, UIQuoteGame& game) {
    // Needed by groupAlpha; without it neither of the fades below would be seen.
    bubble.add<engine::CanvasGroup>();
    auto& anim = bubble.add<engine::Animator>();
    // Undoes what the other two clips may leave behind: the sideways shift of Wrong, the swell of
    // Fade and the zero alpha of both. One key per track is enough, since nothing moves here.
    auto idle = std::make_shared<Clip>("Idle", 0.01f);
    idle->position("", {{0, {0, 0, 0}}}).scale("", {{0, {1, 1, 1}}}).value("", {{0, {1, 0, 0}}}, groupAlpha);
    auto wrong = std::make_shared<Clip>("Wrong", kWrongShake + kBubbleFade);
    std::vector<engine::TrackKey> shake;
    // Seven keys about 0.067 s apart, with the sideways offsets 0, 24, -24, 24, -24, 24 and 0. The
    // zeros at both ends keep the bubble from jumping as the shake starts or stops.
    for (int i = 0; i <= kShakes; ++i) {
        const float side = (i == 0 || i == kShakes) ? 0.0f : (i % 2 ? kShakeWidth : -kShakeWidth);
        shake.push_back({kWrongShake * static_cast<float>(i) / kShakes, {side, 0, 0}});
    }
    // The word stays fully visible for the 0.4 s of the shake and then fades until 0.6 s. The
    // closing event has the same name as the one in the Fade clip, so a single handler serves
    // both.
    wrong->position("", shake)
        .value("", {{0, {1, 0, 0}}, {kWrongShake, {1, 0, 0}}, {kWrongShake + kBubbleFade, {0, 0, 0}}},
               groupAlpha)
        .event(kWrongShake + kBubbleFade, "Fade");
    auto fade = std::make_shared<Clip>("Fade", kBubbleFade);
    // The bubble swells by 15 percent while it vanishes. The event sits on the last key, so the
    // bubble is refitted once it can no longer be seen.
    fade->value("", {{0, {1, 0, 0}}, {kBubbleFade, {0, 0, 0}}}, groupAlpha)
        .scale("", {{0, {1, 1, 1}}, {kBubbleFade, {1.15f, 1.15f, 1}}}, engine::Interp::Smooth)
        .event(kBubbleFade, "Fade");
    anim.addState("Idle", idle).addState("Wrong", wrong).addState("Fade", fade);
    // State and trigger share one name, and the source state is left blank, so that a new touch
    // can break off a shake or a fade halfway.
    for (const char* trigger : {"Idle", "Wrong", "Fade"})
        anim.addTransition({"", trigger, trigger});
    // The cast relies on guided_ being set by UIQuoteTutorial's constructor. A different screen
    // that set the flag would be cast to the wrong type.
    if (game.guided()) {
        auto& tip = bubble.add<UIQuoteTutorial_TipLetter>();
        tip.uIGame = static_cast<UIQuoteTutorial*>(&game);
        anim.on("Fade", [&tip] { tip.Fade(); });
    } else {
        auto& tip = bubble.add<UIQuoteGame_Tipletter>();
        tip.uIGame = &game;
        anim.on("Fade", [&tip] { tip.Fade(); });
    }
    // Once this is set, EndTouch leaves the refitting of the bubble to the Fade event instead of
    // doing it at once.
    game.tipLetterAnim = &anim;
}

void buildWheelRow(UIQuoteGame& game, Node& field) {
    // The offset is that of the lower edge: 560 - 380 = 180 above the screen's bottom puts the
    // centre at 560.
    game.plateCircle = &place(field, "plateCircle", {kWheel, kWheel}, {0.5f, 0}, {0, kWheelY - kWheel / 2});
    auto& disc = game.plateCircle->add<engine::Shape>();
    disc.circle = true;
    disc.color = engine::Color{1, 1, 1, 0.7f};
    disc.shadowColor = palette::shadow;
    disc.raycastTarget = false;
    game.plateCircle->setActive(false);
    // Has the same rectangle as the disc but is a separate node, so hiding the disc does not hide
    // the letters.
    game.letterPlateFather =
        &place(field, "letterPlateFather", {kWheel, kWheel}, {0.5f, 0}, {0, kWheelY - kWheel / 2});
    // Starts with no width, since nothing is spelled yet; UpdateTipLetter widens it letter by
    // letter. Its lower edge is at 560 + 380 + 90 = 1030, which is 90 above the top of the wheel.
    game.tipLetterRect = &place(field, "tipLetterRect", {0, 120}, {0.5f, 0}, {0, kWheelY + kWheel / 2 + 90});
    game.tipLetterImg = &game.tipLetterRect->add<engine::Shape>();
    game.tipLetterImg->radii = engine::CornerRadii::all(60);
    game.tipLetterImg->raycastTarget = false;
    Node& spelled = place(*game.tipLetterRect, "tipLetterText", {0, 120}, {0.5f, 0.5f}, {0, 0});
    game.tipLetterText = &look::label(spelled, "label", "", look::type::title, palette::white);
    // Comes after the bubble's node exists, because the animator is added to that node.
    addBubbleTimelines(*game.tipLetterRect, game);
    game.changeLetterBtn = &corner(field, "changeLetterBtn", glyph::shuffle, {0, 0}, kWheelY + 240);
    game.hintBtn = &corner(field, "hintBtn", glyph::bulb, {1, 0}, kWheelY + 240);
    Node& hint = game.hintBtn->node();
    game.objQuoteTipNum = &priceTag(hint, "objQuoteTipNum", false);
    game.quoteTipNumText =
        &look::label(*game.objQuoteTipNum, "quoteTipNumText", "", look::type::small, palette::white);
    game.objQuoteTipCost = &priceTag(hint, "objQuoteTipCost", true);
    game.quoteTipCostText =
        &look::label(*game.objQuoteTipCost, "quoteTipCostText", "", look::type::small, palette::gold);
}

// A gold star that twinkles on its way from the hint button to the letter it reveals.
void buildHintSparkle(UIQuoteGame& game, Node& field) {
    Node& spark = place(field, "HintParticle", {kSparkle, kSparkle});
    look::icon(spark, "glyph", glyph::star, kSparkle, palette::gold);
    auto& anim = spark.add<engine::Animator>();
    // Loops for as long as it plays. The scale begins and ends at 0.8, so the size does not jump
    // from one round to the next.
    auto twinkle = std::make_shared<Clip>("Idle", kTwinkle, true);
    // The tracks drive the child "glyph" and leave the star's own node alone, so its flight and
    // its twinkle do not write to the same transform.
    twinkle
        ->scale("glyph",
                {{0, {0.8f, 0.8f, 1}}, {kTwinkle / 2, {1.25f, 1.25f, 1}}, {kTwinkle, {0.8f, 0.8f, 1}}},
                engine::Interp::Smooth)
        .euler("glyph", {{0, {0, 0, 0}}, {kTwinkle, {0, 0, -180}}});
    anim.addState("Idle", twinkle).addTransition({"", "Idle", "Idle"});
    spark.setActive(false);
    game.HintParticle = &spark;
    game.HintParticleAnim = &anim;
}

// The whole quote, its author, the level label and the next button; shown after a win.
void buildVictory(UIQuoteGame& game, Node& victory) {
    // Left of the coin bar, which stays over the victory view; a long label shrinks rather than meet it.
    Node& title = place(victory, "victoryTitle", {0, 110}, {0.5f, 1}, {0, -65});
    // Stretches the title across the screen. Its width is then the screen's less 40 + 380 = 420,
    // and the shift of (40 - 380) / 2 = -170 turns equal margins of 210 into 40 on the left and
    // 380 on the right.
    title.rect.anchorMin = {0, 1};
    title.rect.anchorMax = {1, 1};
    title.rect.sizeDelta.x = -(kTitleLeft + kTitleRight);
    title.rect.anchoredPosition.x = (kTitleLeft - kTitleRight) / 2;
    game.victoryLevelText = &look::label(title, "victoryLevelText", "", look::type::title, palette::white);
    engine::TextSettings& type = game.victoryLevelText->settings;
    // On one line the text can only shrink to fit. The label's normal size becomes the upper limit
    // and 40 the lower one, so the limit has to be read from size, which look::label has already
    // set.
    type.wrap = false;
    type.bestFit = true;
    type.maxSize = type.size;
    type.minSize = kTitleMinSize;
    // As large as the panel of the playing field but 60 lower, at 270 above the middle.
    Node& panel = look::panel(victory, "victoryPanel", kField + glm::vec2{80, 200});
    panel.rect.anchoredPosition = {0, kPanelY - 60};
    Node& quote = place(panel, "victoryQuoteContainer", kField, {0.5f, 0.5f}, {0, 0});
    // DoArrange works on the pointers set here and below, so all five have to be filled before it
    // runs.
    auto& container = quote.add<VictoryQuoteContainer>();
    container.selfRect = &quote;
    Node& text = place(quote, "victoryQuoteText", kField);
    game.victoryQuoteText = &text.add<engine::Text>();
    game.victoryQuoteText->settings.family = engine::FontFamily::Quote;
    game.victoryQuoteText->settings.vAlign = engine::VAlign::Middle;
    game.victoryQuoteText->color = palette::ink;
    Node& author = place(quote, "victoryAuthor", {kField.x, 80});
    game.victoryAuthorText = &look::label(author, "victoryAuthorText", "", look::type::body, palette::inkSoft,
                                          engine::HAlign::Right);
    container.quoteRect = &text;
    container.authorRect = &author;
    container.quoteText = game.victoryQuoteText;
    container.authorText = game.victoryAuthorText;
    game.victoryQuoteContainer = &container;
    game.nextBtn = &look::pillButton(victory, "nextBtn", "", look::ButtonStyle::Go);
    Node& next = game.nextBtn->node();
    next.rect.anchorMin = next.rect.anchorMax = {0.5f, 0};
    next.rect.anchoredPosition = {0, kWheelY - 160};
    // Follows the tree that look::pillButton builds. If the names there change, this path must
    // change too, as the result is used without a null test.
    game.nextLevelText = next.find("face/text/label")->get<engine::Text>();
}

// The screen's motion: the standard opening over the field, the field giving way to the victory
// view once the coins are in, and the victory view leaving for the next level.
engine::Animator& addQuoteTimelines(Node& root, UIQuoteGame& game) {
    // Sits on the root, so the track paths below start at its children, such as
    // "VictoryObj/victoryPanel". Renaming one of those nodes means renaming it here.
    auto& anim = root.add<engine::Animator>();
    auto open = look::openClip("GameFieldObj");
    // Added to the standard opening because the screen may open again after a win: the field was
    // then switched off and faded to zero, and the victory view was left on.
    open->active("GameFieldObj", {{0, true}})
        .active("VictoryObj", {{0, false}})
        .value("GameFieldObj", {{0, {1, 0, 0}}}, groupAlpha, engine::Interp::Step);
    // The event on the last key hands over to GametoVictoryEvent when the field has faded out at
    // 0.4 s.
    auto toVictory = std::make_shared<Clip>("CloseBeforeVictory", kFieldOut);
    toVictory->value("GameFieldObj", {{0, {1, 0, 0}}, {kFieldOut, {0, 0, 0}}}, groupAlpha)
        .scale("GameFieldObj", {{0, {1, 1, 1}}, {kFieldOut, {0.96f, 0.96f, 1}}}, engine::Interp::Smooth)
        .event(kFieldOut, "GametoVictoryEvent");
    auto in = std::make_shared<Clip>("Victory_In", kVictoryIn);
    // The two views change places at time zero, so the field is gone before the victory view
    // starts to show. The panel overshoots to 1.04 and is at rest by 0.5 s, when the points begin
    // to jump. The button is held at zero scale until 0.8 s, when its sound plays.
    in->active("GameFieldObj", {{0, false}})
        .active("VictoryObj", {{0, true}})
        .value("VictoryObj", {{0, {0, 0, 0}}, {0.3f, {1, 0, 0}}}, groupAlpha)
        .scale("VictoryObj/victoryPanel",
               {{0, {0.8f, 0.8f, 1}}, {0.35f, {1.04f, 1.04f, 1}}, {0.5f, {1, 1, 1}}}, engine::Interp::Smooth)
        .scale("VictoryObj/nextBtn",
               {{0, {0, 0, 1}},
                {kNextIn, {0, 0, 1}},
                {kNextIn + 0.2f, {1.1f, 1.1f, 1}},
                {kVictoryIn, {1, 1, 1}}},
               engine::Interp::Smooth)
        .event(0.1f, "MusicVictoryIn")
        .event(0.5f, "BrillianceJump")
        .event(kNextIn, "MusicNextBtnIn");
    auto out = std::make_shared<Clip>("Victory_Out", kVictoryOut);
    // Switches nothing off. The victory view stays active at zero alpha until the Open clip
    // deactivates it.
    out->value("VictoryObj", {{0, {1, 0, 0}}, {kVictoryOut, {0, 0, 0}}}, groupAlpha)
        .scale("VictoryObj/victoryPanel", {{0, {1, 1, 1}}, {kVictoryOut, {0.9f, 0.9f, 1}}},
               engine::Interp::Smooth)
        .event(kVictoryOut, "InitNextGame");
    anim.addState("Open", open).addState("Close", look::closeClip("GameFieldObj"));
    anim.addState("CloseBeforeVictory", toVictory).addState("Victory_In", in).addState("Victory_Out", out);
    // Open and Close are left out, so no trigger of their own is set up for them here.
    for (const char* state : {"CloseBeforeVictory", "Victory_In", "Victory_Out"})
        anim.addTransition({"", state, state});
    anim.on("GametoVictoryEvent", [&game] { game.GametoVictoryEvent(); });
    anim.on("BrillianceJump", [&game] { game.BrillianceJump(); });
    anim.on("MusicVictoryIn", [&game] { game.MusicVictoryIn(); });
    anim.on("MusicNextBtnIn", [&game] { game.MusicNextBtnIn(); });
    // Out of the animator's own step: the next level shows the screen again, which resets it.
    anim.on("InitNextGame",
            [&game] { engine::tween::delayedCall(game.node(), 0, [&game] { game.InitNextGame(); }); });
    return anim;
}

} // namespace

void buildQuoteScreen(Node& root, UIQuoteGame& game) {
    Node& sky = quote_kit::fill(root, "quoteSky");
    quote_kit::sky(sky);
    look::bleedOverTop(sky);
    // Children added later are drawn over earlier ones, so the order of these calls decides what
    // covers what.
    Node& field = fill(root, "GameFieldObj");
    game.GameFieldObj = &field;
    buildTop(game, field);
    buildQuote(game, field);
    buildWheelRow(game, field);
    // Over the quote and the wheel: the letters of a right word on their way into the blank.
    game.flyTextFather = &fill(field, "flyTextFather");
    buildHintSparkle(game, field);
    // Gives groupAlpha something to fade on the field; the victory view gets its own group below.
    field.add<engine::CanvasGroup>();
    game.VictoryObj = &fill(root, "VictoryObj");
    game.VictoryObj->add<engine::CanvasGroup>();
    buildVictory(game, *game.VictoryObj);
    game.VictoryObj->setActive(false);
    // Over both views: the points count up on the victory view.
    Node& points = place(root, "brilliance", {400, 64}, {0.5f, 1}, {0, -175});
    Node& star = place(points, "star", {64, 64}, {0.5f, 0.5f}, {-kPointsStar, 0});
    look::icon(star, "glyph", glyph::star, 60, palette::gold);
    // The star's centre is 200 - 30 = 170 from the row's left edge and the number starts at 214.
    // That is 44 to the right of the centre and so 12 clear of the star's box of 64.
    Node& number = place(points, "number", {400 - kPointsStar, 64}, {0, 0.5f}, {200 - kPointsStar + 44, 0});
    game.brillianceText =
        &look::label(number, "brillianceText", "", look::type::caption, palette::gold, engine::HAlign::Left);
    game.anim = &addQuoteTimelines(root, game);
    // Wired here and not in build, so each screen made with this function answers its next button
    // through GoNextLevel.
    game.nextBtn->onClick.connect([&game] { game.GoNextLevel(); });
    game.touchBase = &root.add<TouchBase>();
    // Turns the touch kind into a plain int, which OnTouched compares with the same enum cast
    // back. The listener sits on the root next to the game it refers to.
    game.touchBase->RegistTouchFunc([&game](int index, TouchBase::TouchBaseType type, glm::vec3 at) {
        game.OnTouched(index, static_cast<int>(type), at);
    });
}

UIQuoteGame& UIQuoteGame::build(Node& canvas) {
    Node& root = fill(canvas, "UIQuoteGame");
    // The component has to exist before the pieces are built, as buildQuoteScreen writes its
    // pointers into it. levels, pool and quoteTop are still null when build returns.
    auto& game = root.add<UIQuoteGame>();
    buildQuoteScreen(root, game);
    game.exitBtn->onClick.connect([&game] { game.ExitClick(); });
    game.levelBtn->onClick.connect([&game] { game.GoLevelClick(); });
    game.hintBtn->onClick.connect([&game] { game.HintClick(); });
    game.changeLetterBtn->onClick.connect([&game] { game.ChangeLetterPosClick(); });
    return game;
}
