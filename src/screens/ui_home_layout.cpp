/*
 * Builds the home screen's node tree in code and stores pointers to its controls in a UIHome
 * component. UIHome::build makes the root, the scenery and the content node, adds the component,
 * then passes it to one helper per region. Those helpers write straight into its fields, so the
 * component has to exist before they run. The gradient behind every screen is made separately by
 * buildBackground, on whatever canvas its caller passes. The dialog timelines come last, and the
 * finished tree is returned inactive.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_game_quote_btn.h"
#include "screens/ui_home.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;
namespace glyph = look::glyph;

constexpr const char* kHomeScenery = "bg_image/mountains_2";
// The background canvas's gradient: the home scenery's sky and forest while home shows, so that a
// window wider than the scenery continues it; a quiet night blue behind the other screens.
constexpr glm::vec4 kHomeTop{95 / 255.0f, 180 / 255.0f, 217 / 255.0f, 1},
    kHomeBottom{33 / 255.0f, 65 / 255.0f, 78 / 255.0f, 1};
constexpr glm::vec4 kAwayTop{42 / 255.0f, 58 / 255.0f, 94 / 255.0f, 1},
    kAwayBottom{20 / 255.0f, 29 / 255.0f, 51 / 255.0f, 1};
constexpr float kSide = 150;   // round side buttons
constexpr float kSideX = 110;  // their centres from the screen's edges
constexpr float kCircle = 560; // the brilliance circle
constexpr float kCircleRim = 14;
constexpr float kButtonsBase = 330; // the play buttons' holder above the bottom edge

engine::Button& sideButton(Node& parent, std::string name, char32_t icon, glm::vec2 anchor, float y,
                           engine::Color color = palette::white) {
    auto& button = look::roundButton(parent, std::move(name), icon, kSide, color);
    Node& node = button.node();
    node.rect.anchorMin = node.rect.anchorMax = anchor;
    // The x offset mirrors with the anchor: +110 from the left edge, -110 from the right, so a
    // 150-wide button keeps 35 units clear of its edge. A centred anchor (x = 0.5) takes the
    // second branch and gets -110, which is why callers that centre a button in a holder reset its
    // position afterwards.
    node.rect.anchoredPosition = {anchor.x < 0.5f ? kSideX : -kSideX, y};
    return button;
}

void buildTitle(Node& content) {
    Node& title = kit::place(content, "title", {1180, 230}, {0.5f, 1}, {0, -300});
    auto& text = look::label(title, "name", "LETTERWING", look::type::display, palette::white);
    text.settings.characterSpacing = 6;
    // The butterfly is a child of the title, pinned to its top right corner, so moving or resizing
    // the title carries it along.
    Node& wing = kit::place(title, "butterfly", {150, 150}, {1, 1}, {-40, 90});
    kit::emoji(wing, "glyph", screens::glyph::butterfly, 130);
}

void buildBrilliance(UIHome& home, Node& content) {
    Node& circle = kit::place(content, "btnAcademicTitle", {kCircle, kCircle}, {0.5f, 0.5f}, {0, 180});
    auto& rim = circle.add<engine::Shape>();
    rim.circle = true;
    rim.color = palette::gold;
    rim.shadowColor = palette::shadow;
    rim.shadowSoftness = 40;
    Node& glass = kit::fill(circle, "glass");
    // The glass stretches with the circle, so its size is given as a difference: -28 on each axis
    // leaves a 532-wide face inside the 560-wide rim.
    glass.rect.sizeDelta = {-2 * kCircleRim, -2 * kCircleRim};
    auto& face = glass.add<engine::Shape>();
    face.circle = true;
    face.color = engine::Color::rgb(0x3c5a6e, 0.82f);
    face.color2 = engine::Color::rgb(0x2a3f55, 0.9f);
    face.gradient = engine::Gradient::Vertical;
    // The face covers most of the rim, so it lets presses through to the rim, which is the
    // button's target graphic.
    face.raycastTarget = false;
    Node& star = kit::place(glass, "star", {150, 150}, {0.5f, 0.5f}, {0, 150});
    look::icon(star, "glyph", glyph::star, 140, palette::gold);
    Node& upper = kit::place(glass, "upper", {440, 60}, {0.5f, 0.5f}, {0, 70});
    // This label and the number below start empty and need their text set at run time; only the
    // lower caption has its wording here.
    home.brillianceUpper = &look::label(upper, "label", "", look::type::small, palette::white);
    Node& number = kit::place(glass, "number", {460, 140}, {0.5f, 0.5f}, {0, -20});
    home.brillianceText =
        &look::label(number, "brillianceText", "", look::type::headline * 1.25f, palette::white);
    Node& lower = kit::place(glass, "lower", {440, 60}, {0.5f, 0.5f}, {0, -120});
    home.brillianceLower = &look::label(lower, "label", "BRILLIANCE", look::type::caption, palette::white);
    home.brillianceLower->settings.characterSpacing = 4;
    home.brillianceUpper->settings.characterSpacing = 4;
    home.btnAcademicTitle = &circle.add<engine::Button>();
    home.btnAcademicTitle->targetGraphic = &rim;

    Node& title = kit::place(circle, "TitleContent", {360, 90}, {0.5f, 0}, {0, -30});
    kit::glassPlate(title, 45);
    look::label(title, "label", "", look::type::caption, palette::gold);
    home.TitleContent = &title;
}

// Fills two columns anchored at mid-height, with rows at 300, 100, -100 and -300. The 200 step
// leaves 50 units between 150-high buttons. The gift, butterfly, piggy bank and follow buttons
// stand on the left; levels, rank, avatar and login on the right.
void buildSides(UIHome& home, Node& content) {
    constexpr glm::vec2 left{0, 0.5f};
    constexpr glm::vec2 right{1, 0.5f};
    home.btnDailyGift = &sideButton(content, "btnDailyGift", glyph::gift, left, 300, palette::coral);
    home.dailyObj = &look::badge(home.btnDailyGift->node(), "dailyObj", "");

    // Above the gift button, flush with its left edge: beside it there is no room clear of the circle.
    constexpr glm::vec2 kTips{420, 150};
    // The gift button's top is at 300 + 75 = 375, so the bubble spans 415 to 565 with its centre
    // at 490.
    constexpr float kTipsGap = 40;
    Node& tips = kit::place(content, "DailyTips", kTips, left,
                            {kSideX - kSide / 2, 300 + kSide / 2 + kTipsGap + kTips.y / 2});
    home.btnCloseDailyTips = &kit::hintBubble(tips, "A gift waits!", "btnCloseDailyTips");
    home.DailyTips = &tips;

    // The holder is placed by its left edge, 110 - 75 = 35, which puts its centre on the same line
    // as the other left buttons.
    Node& butterfly = kit::place(content, "butterflyObj", {kSide, kSide}, left, {kSideX - kSide / 2, 100});
    // The icon is a blank glyph because the picture is the emoji added as a child on the next
    // line.
    home.butterflyIcon = &sideButton(butterfly, "butterflyIcon", U' ', {0.5f, 0.5f}, 0).node();
    kit::emoji(*home.butterflyIcon, "emoji", screens::glyph::butterfly, kSide * 0.5f);
    home.butterflyObj = &butterfly;
    // Undoes the -110 that sideButton gives a centred anchor; without this the button would sit
    // outside its holder's middle.
    home.butterflyIcon->rect.anchoredPosition = {0, 0};
    home.btnPiggyBank =
        &sideButton(content, "btnPiggyBank", screens::glyph::piggy, left, -100, palette::gold);
    Node& piggyLabel = kit::place(home.btnPiggyBank->node(), "amount", {200, 60}, {0.5f, 0}, {0, -50});
    kit::glassPlate(piggyLabel, 30);
    home.piggyCoin = &look::coin(piggyLabel, "piggyCoin", 50);
    home.piggyCoin->rect.anchorMin = home.piggyCoin->rect.anchorMax = {0, 0.5f};
    home.piggyCoin->rect.anchoredPosition = {30, 0};
    home.piggyText = &look::label(piggyLabel, "piggyText", "   0", look::type::small, palette::white);
    home.piggyImage = &home.btnPiggyBank->node().add<engine::Image>();
    // Fully transparent at first, so the image adds nothing over the button's own face and icon.
    home.piggyImage->color = engine::Color::clear();
    auto& pig = home.btnPiggyBank->node().add<engine::Animator>();
    kit::addIdle(pig, "pigNormal");
    auto halt = std::make_shared<engine::Clip>("pigHalt", 1.2f, true);
    // Rocks the icon from -8 to 8 and back. The first and last keys are equal, so the clip can
    // repeat without a jump.
    halt->euler("icon", {{0, {0, 0, -8}}, {0.6f, {0, 0, 8}}, {1.2f, {0, 0, -8}}}, engine::Interp::Smooth);
    pig.addState("pigHalt", halt);
    // With a transition to each state, the pig can be switched from resting to rocking and back
    // again.
    pig.addTransition({"", "pigHalt", "pigHalt"});
    pig.addTransition({"", "pigNormal", "pigNormal"});
    home.pigAni = &pig;

    home.btnLevel = &sideButton(content, "btnLevel", glyph::book, right, 300);
    home.btnRank = &sideButton(content, "btnRank", glyph::trophy, right, 100, palette::gold);
    home.btnAvater = &sideButton(content, "btnAvater", screens::glyph::account, right, -100);
    home.btnShowFBLogin = &sideButton(content, "btnShowFBLogin", screens::glyph::social, right, -300);
    Node& follow = kit::place(content, "FBFollowOBJ", {kSide, kSide}, left, {kSideX - kSide / 2, -300});
    home.btnFBFollow = &sideButton(follow, "btnFBFollow", glyph::plus, {0.5f, 0.5f}, 0);
    home.btnFBFollow->node().rect.anchoredPosition = {0, 0};
    follow.setActive(false); // only for a player logged in to the social network
    home.FBFollowOBJ = &follow;
    // The badge hangs on the level button's node, so it moves and hides with that button.
    home.pvpObj = &look::badge(home.btnLevel->node(), "pvpObj", "");
    // The timer's centre is about 408 units from the circle's centre (330 across, 240 up), well
    // outside the circle's radius of 280.
    home.crossTipTimer = &kit::place(content, "crossTipTimer", {100, 100}, {0.5f, 0.5f}, {330, 420});
    look::icon(*home.crossTipTimer, "glyph", screens::glyph::timer, 80, palette::gold);
}

void buildPlay(UIHome& home, Node& content) {
    Node& holder = kit::place(content, "buttons", {700, 10}, {0.5f, 0}, {0, kButtonsBase});
    home.btnStarGame = &look::pillButton(holder, "btnStarGame", "LEVEL", look::ButtonStyle::Go);
    // This path follows the node names inside look::pillButton and the name given one line above;
    // a rename in either place must be matched here.
    home.levelText = holder.find("btnStarGame/face/text/label")->get<engine::Text>();
    home.btnShowQuote = &look::pillButton(holder, "btnShowQuote", "QUOTE", look::ButtonStyle::Second);
    home.btnShowQuote->node().rect.anchoredPosition = {0, 50};
    // The quote button's behaviour sits on the button's own node and gets its button, badge and
    // animator from here, so all three must be assigned before this function ends.
    auto& quote = home.btnShowQuote->node().add<UIGameQuoteBtn>();
    quote.quoteBtn = home.btnShowQuote;
    quote.Tips = &look::badge(home.btnShowQuote->node(), "Tips", "");
    quote.Tips->setActive(false);
    auto& loop = home.btnShowQuote->node().add<engine::Animator>();
    kit::addIdle(loop);
    auto pulse = std::make_shared<engine::Clip>("ButtonQuote_loop", 1.2f, true);
    // A gentle pulse to 105% and back over 1.2 seconds; equal end keys keep the repeat smooth.
    pulse->scale("", {{0, {1, 1, 1}}, {0.6f, {1.05f, 1.05f, 1}}, {1.2f, {1, 1, 1}}}, engine::Interp::Smooth);
    loop.addState("ButtonQuote_loop", pulse);
    loop.addTransition({"", "ButtonQuote_loop", "ButtonQuote_loop"});
    quote.btnAni = &loop;
}

void buildTimelines(Node& root) {
    auto& group = root.add<engine::CanvasGroup>();
    // The callback ignores the node it is given and fades the root's group, so scenery and content
    // fade together. It holds a reference to that group, which therefore has to live as long as
    // the timelines.
    auto setAlpha = [&group](Node&, float a) { group.alpha = a; };
    look::addDialogTimelines(root, "content", setAlpha);
}

} // namespace

// Starts in the colours used behind the other screens. The shape is returned because build does
// not set UIHome::background; the caller has to link the two.
engine::Shape& UIHome::buildBackground(Node& canvas) {
    auto& gradient = kit::fill(canvas, "gradient").add<engine::Shape>();
    gradient.gradient = engine::Gradient::Vertical;
    gradient.color = engine::Color{kAwayTop.r, kAwayTop.g, kAwayTop.b, kAwayTop.a};
    gradient.color2 = engine::Color{kAwayBottom.r, kAwayBottom.g, kAwayBottom.b, kAwayBottom.a};
    gradient.raycastTarget = false;
    return gradient;
}

UIHome& UIHome::build(Node& canvas) {
    Node& root = kit::root(canvas, "UIHome");
    Node& sceneryNode = kit::fill(root, "homeBg");
    look::bleedOverTop(sceneryNode);
    auto& scenery = sceneryNode.add<engine::Image>();
    scenery.setSprite(kHomeScenery);
    // The scenery stretches to fill its node, even when the proportions differ from the picture's.
    scenery.preserveAspect = false;
    scenery.raycastTarget = false;
    Node& content = kit::fill(root, "content");
    auto& home = root.add<UIHome>();
    // The m pair holds the home colours and the ori pair the ones for other screens, matching what
    // buildBackground starts with.
    home.mLeftColor = kHomeTop;
    home.mRightColor = kHomeBottom;
    home.oriColorLeft = kAwayTop;
    home.oriColorRight = kAwayBottom;
    buildTitle(content);
    buildBrilliance(home, content);
    buildSides(home, content);
    buildPlay(home, content);
    home.btnSetting = &sideButton(content, "btnSetting", glyph::settings, {0, 1}, -100);
    // Replaces sideButton's offset and size: a 120-wide button centred 100 from both edges leaves
    // 40 units clear in the top left corner.
    home.btnSetting->node().rect.anchoredPosition = {100, -100};
    home.btnSetting->node().rect.sizeDelta = {120, 120};
    home.homeParticle = &kit::fill(content, "homeParticle");
    buildTimelines(root);
    // Read only after buildTimelines, since nothing earlier in this function adds an animator to
    // the root itself.
    home.anim = root.get<engine::Animator>();
    root.setActive(false);
    return home;
}
