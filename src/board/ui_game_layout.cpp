/*
 * Builds the board screen in code: its node tree, its animation clips and the handlers that tie
 * both to UIGame. buildUIGame makes the root and hands it, with the new UIGame, to a chain of
 * helpers, which store the nodes they create in UIGame's fields for the game logic to use later.
 * Clips address nodes by name and fire named events, and the bind functions turn those events into
 * UIGame calls. The callbacks written here hold a node handle and test it first, so they do
 * nothing once the node is gone. registerBoardScreen offers the result as a scene template.
 */
#include "board/block.h"
#include "board/board_screen_parts.h"
#include "board/board_shared.h"
#include "board/layout_parts.h"
#include "board/ui_game.h"
#include "board/ui_game_tipletter.h"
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
#include "screens/ui_game_quote_btn.h"

#include <fmt/format.h>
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
// With a height of 1000 the area spans y from -170 to 830. rocket and hammerMask place their nodes
// from the same value.
constexpr float kBoardY = 330;
constexpr float kSideButton = 150;
// A 150-wide button centred at 500 ends at 575, which leaves 65 to the edge of the reference
// screen at 640.
constexpr float kSideX = 500;
constexpr float kQuoteButtonY = -720;
constexpr float kVictoryDictionarySize = 120;
constexpr glm::vec2 kVictoryDictionaryAt{400, 360};
constexpr float kPraiseHeight = 140, kPraiseAbove = 175;
constexpr float kNudgeSeconds = 0.6f;
constexpr glm::vec2 kBan3Notice{760, 72};

void header(Node& root, UIGame& game) {
    const layout::Header parts = layout::header(root);
    onBoardClick(parts.back->node(), root, &UIGame::btnBackClick);
    game.Title = parts.title;
    game.SecTitle = parts.secTitle;
    game.ban3Obj = &sized(root, "ban3Obj", kBan3Notice, {0, -260});
    // Anchored to the top edge, so the -260 counts down from there at any screen height.
    game.ban3Obj->rect.anchorMin = game.ban3Obj->rect.anchorMax = {0.5f, 1.0f};
    // On a dark pill: white type alone is lost against the light skies of many sections.
    auto& pill = game.ban3Obj->add<engine::Shape>();
    pill.color = palette::ink.withAlpha(0.55f);
    // Half the height, 36, turns both ends into full half circles.
    pill.radii = engine::CornerRadii::all(kBan3Notice.y / 2);
    pill.raycastTarget = false;
    look::label(*game.ban3Obj, "label", "No three-letter words in this level", look::type::caption,
                palette::white);
}

void wordDisplay(Node& root, UIGame& game) {
    const layout::WordPill pill = layout::wordPill(root);
    game.TipLetter = pill.box;
    game.tipLetterBg = pill.bg;
    game.tipLetterTextRect = pill.textRect;
    game.tipLetterText = pill.text;
    game.TipAni = pill.ani;
    // After its answer the display hands back to the swipe in progress, empty after a release.
    auto& relay = pill.box->add<UIGame_Tipletter>();
    relay.uIGame = &game;
    game.TipAni->on("tipLetterDone", [h = pill.box->handle()] {
        if (h) h->get<UIGame_Tipletter>()->Fade();
    });
}

void wheel(Node& root, UIGame& game) {
    const layout::Wheel parts = layout::wheel(root);
    game.useCircle = parts.disc;
    game.TipLetterParent = parts.letters;
    game.TouchPos = parts.touchPos;
    // Both fields hold the same node, so moving it through one moves it for the other.
    game.TouchPosTra = game.TouchPos;
}

// A player stuck for a while is shown the hint: the bulb rocks and swells once.
void hintNudge(Node& root, UIGame& game) {
    // Needs btnTip and its icon to exist already, as neither lookup is checked; sideButtons calls
    // this after its button loop.
    engine::Animator& nudge = root.child("btnTip")->child("icon")->add<engine::Animator>();
    auto rest = std::make_shared<Clip>("Idle", 0.1f);
    rest->scale("", {{0, {1, 1, 1}}}).euler("", {{0, {0, 0, 0}}});
    auto click = std::make_shared<Clip>("Click", kNudgeSeconds);
    // At 0.6 s in all, the swell peaks at 1.2 after 0.24 s, while the tilt reaches 12 at 0.12 s,
    // -12 at 0.24 s, 8 at 0.36 s and 0 at the end. Both tracks finish on the Idle pose, so the
    // return does not jump.
    click
        ->scale("", {{0, {1, 1, 1}}, {kNudgeSeconds * 0.4f, {1.2f, 1.2f, 1}}, {kNudgeSeconds, {1, 1, 1}}},
                Interp::Smooth)
        .euler("", {{0, {0, 0, 0}},
                    {kNudgeSeconds * 0.2f, {0, 0, 12}},
                    {kNudgeSeconds * 0.4f, {0, 0, -12}},
                    {kNudgeSeconds * 0.6f, {0, 0, 8}},
                    {kNudgeSeconds, {0, 0, 0}}});
    nudge.addState("Idle", rest).addState("Click", click);
    nudge.addTransition({"", "Click", "Click"});
    // The way back needs no trigger: the click plays to its end and the icon then rests in Idle,
    // ready for another nudge.
    nudge.addTransition({"Click", "Idle", "", 1.0f});
    game.hintAni = &nudge;
}

// Owned count in a green badge, or the price beside a coin when none is owned.
void toolBadges(Node& root, UIGame& game) {
    // Holds the addresses of UIGame's own pointer fields, so that one loop can fill them for each
    // tool.
    struct ToolBadges {
        const char* button;
        engine::Node** count;
        engine::Text** countText;
        engine::Node** cost;
        engine::Text** costText;
    };
    // btnChange has no row here, so it gets neither a count nor a price.
    const ToolBadges badges[] = {
        {"btnTip", &game.objTip, &game.objTipText, &game.objTipCost, &game.objTipCostText},
        {"btnHummer", &game.objHummer, &game.objHummerText, &game.objHummerCost, &game.objHummerCostText},
        {"btnRock", &game.objRock, &game.objRockText, &game.objRockCost, &game.objRockCostText}};
    for (const ToolBadges& b : badges) {
        Node& button = *root.child(b.button);
        Node& count = look::badge(button, "objCount", "0");
        *b.count = &count;
        *b.countText = count.child("count")->get<engine::Text>();
        // The box is centred at -80 and so straddles the button's lower edge at -75. Inside it the
        // coin spans -67 to -23 and the price -25 to 75, which together fill the width of 150.
        Node& cost = sized(button, "objCost", {150, 50}, {0, -80});
        look::coin(sized(cost, "coin", {44, 44}, {-45, 0}), "icon", 44);
        *b.costText = &look::label(sized(cost, "price", {100, 50}, {25, 0}), "label", "", look::type::small,
                                   palette::white);
        *b.cost = &cost;
    }
}

void hintSpark(Node& root, UIGame& game) {
    // Shares its centre with btnTip, so the two have to be moved together.
    Node& spark = sized(root, "TipParticale", {60, 60}, {kSideX, layout::kWheelY + 260});
    auto& glow = spark.add<engine::Shape>();
    glow.circle = true;
    glow.color = palette::gold;
    glow.shadowColor = palette::gold.withAlpha(0.6f);
    // Without an offset the shadow surrounds the circle evenly and reads as a glow.
    glow.shadowOffset = {0, 0};
    glow.raycastTarget = false;
    spark.setActive(false);
    game.TipParticale = &spark;
}

void wordButtons(Node& root, UIGame& game) {
    // Centred 450 above the wheel's middle, the 120-unit button begins at 390, which is 55 clear
    // of the tool button below, whose top is at 335.
    Node& dictionary = look::roundButton(root, "btnDictionary", look::glyph::book, 120).node();
    // Across from the bonus-word button, clear of the top bar.
    dictionary.rect.anchoredPosition = {kSideX, layout::kWheelY + 450};
    game.btnDictionary = &dictionary;
    onBoardClick(dictionary, root, &UIGame::btnDictionaryClick);
    Node& extra = look::roundButton(root, "btnExtraWord", look::glyph::star, 120).node();
    extra.rect.anchoredPosition = {-kSideX, layout::kWheelY + 450};
    extra.setActive(false);
    onBoardClick(extra, root, &UIGame::btnExtraWordClick);
    game.btnExtraWord = &extra;
    game.btnExtraWordText = look::badge(extra, "badge", "0").child("count")->get<engine::Text>();
}

// The four tool buttons beside the wheel, their badges and the hint's glow, then the word buttons above.
void sideButtons(Node& root, UIGame& game) {
    struct Side {
        const char* name;
        char32_t glyph;
        glm::vec2 at;
    };
    // These spots are written out again elsewhere: hintSpark repeats btnTip's, rocket btnRock's
    // and hammerMask btnHummer's. A button that moves must take its partner along.
    const Side sides[] = {{"btnChange", look::glyph::shuffle, {-kSideX, layout::kWheelY + 260}},
                          {"btnTip", look::glyph::bulb, {kSideX, layout::kWheelY + 260}},
                          {"btnHummer", look::glyph::hammer, {-kSideX, layout::kWheelY - 260}},
                          {"btnRock", look::glyph::rocket, {kSideX, layout::kWheelY - 260}}};
    for (const Side& side : sides) {
        Node& button = look::roundButton(root, side.name, side.glyph, kSideButton).node();
        button.rect.anchoredPosition = side.at;
    }
    // Finds the button by name without checking the result, so the loop above must have created
    // it.
    auto onClick = [&root](const char* name, BoardCall call) { onBoardClick(*root.child(name), root, call); };
    onClick("btnTip", &UIGame::btnTipClick);
    hintNudge(root, game);
    onClick("btnChange", &UIGame::btnChangeClick);
    onClick("btnHummer", &UIGame::btnHummerClick);
    onClick("btnRock", &UIGame::btnRockClick);
    game.btnHummer = root.child("btnHummer");
    game.btnRock = root.child("btnRock");
    toolBadges(root, game);
    hintSpark(root, game);
    wordButtons(root, game);
}

// Above the card, the level's last praise in the chapter's greeting colour; sized by the win.
void praiseRibbon(Node& panel, UIGame& game) {
    // Half the panel's height is its top edge. The ribbon's centre lies 175 above that and its own
    // half height is 70, which leaves a gap of 105. As a child of the panel it shows and hides
    // with it.
    Node& ribbon =
        sized(panel, "comboRect", {0, kPraiseHeight}, {0, panel.rect.sizeDelta.y / 2 + kPraiseAbove});
    auto& ground = ribbon.add<engine::Shape>();
    ground.radii = engine::CornerRadii::all(kPraiseHeight / 2);
    ground.shadowColor = palette::shadow;
    ground.shadowOffset = {0, -8};
    ground.raycastTarget = false;
    game.comboRect = &ribbon;
    game.comboText =
        &look::label(stretched(ribbon, "comboText"), "label", "", look::type::headline, palette::white);
}

// The victory panel, hidden until the victory timeline brings it in.
void victoryPanel(Node& root, UIGame& game) {
    const layout::Victory parts = layout::victoryPanel(root);
    game.victoryPanel = parts.panel;
    game.VictoryText = parts.texts.VictoryText;
    game.brillanceText = parts.texts.brillanceText;
    game.BarText = parts.texts.BarText;
    game.barSize = parts.texts.barSize;
    game.GiftImage = parts.gift;
    onBoardClick(parts.next->node(), root, &UIGame::btnNextClick);
    game.btnNext = &parts.next->node();
    game.btnNextText = parts.texts.btnNextText;
    // Every answer of the won level, looked up from the card's corner.
    Node* card = parts.panel->child("card");
    engine::Button& words = look::roundButton(card ? *card : *parts.panel, "btnDictionary2",
                                              look::glyph::book, kVictoryDictionarySize);
    words.node().rect.anchoredPosition = kVictoryDictionaryAt;
    onBoardClick(words.node(), root, &UIGame::btnDictionaryClick2);
    // The leaderboard, in the corner across from the answers, once the player has an avatar.
    engine::Button& rank = look::roundButton(card ? *card : *parts.panel, "btnGameRank", look::glyph::trophy,
                                             kVictoryDictionarySize);
    rank.node().rect.anchoredPosition = {-kVictoryDictionaryAt.x, kVictoryDictionaryAt.y};
    onBoardClick(rank.node(), root, &UIGame::btnRankShow);
    rank.node().setActive(false);
    game.btnGameRank = &rank.node();
    // Under the panel, at the level that unlocks the quote mode.
    engine::Button& quote =
        look::pillButton(*parts.panel, "uIGameQuoteBtn", "QUOTE", look::ButtonStyle::Second);
    quote.node().rect.anchoredPosition = {0, kQuoteButtonY};
    // The component sits on the button's own node, so switching that node off below hides both at
    // once.
    game.uIGameQuoteBtn = &quote.node().add<UIGameQuoteBtn>();
    game.uIGameQuoteBtn->quoteBtn = &quote;
    quote.node().setActive(false);
    game.Mask = &stretched(root, "Mask");
    game.Mask->setActive(false);
    praiseRibbon(*parts.panel, game);
}

// The rocket rises from its button to the launch point over the board; one ring a target bursts there.
void rocket(Node& root, UIGame& game) {
    constexpr int kRings = 5;
    Node& trans = stretched(root, "RocketTrans");
    game.RocketTrans = &trans;
    game.RocketTarPos = &sized(trans, "RocketTarPos", {0, 0}, {0, kBoardY + 300});
    // The rocket hangs under a node placed on btnRock, so its local zero is the button's centre
    // and a reset of its local position brings it home.
    Node& from = sized(trans, "launch", {0, 0}, {kSideX, layout::kWheelY - 260});
    Node& rocketNode = sized(from, "Rocket", {150, 150});
    look::icon(rocketNode, "icon", look::glyph::rocket, 130, palette::gold);
    game.Rocket = &rocketNode;
    game.RocketAni = &rocketNode.add<engine::Animator>();
    auto still = std::make_shared<Clip>("Idle", 0.1f);
    still->scale("", {{0, {1, 1, 1}}});
    auto firework = std::make_shared<Clip>("Firework", 0.3f);
    firework->scale("", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}}, Interp::Smooth);
    game.RocketAni->addState("Idle", still).addState("Firework", firework);
    for (const char* to : {"Idle", "Firework"})
        game.RocketAni->addTransition({"", to, to});
    // RocketRing and RockingAni are filled in step: entry i of one belongs to entry i of the
    // other. Five entries cap how many targets can have a ring of their own in one strike.
    for (int i = 0; i < kRings; ++i) {
        Node& ring = sized(trans, fmt::format("RocketRing{}", i), {90, 90});
        auto& shape = ring.add<engine::Shape>();
        shape.circle = true;
        shape.color = engine::Color::clear();
        shape.outlineWidth = 10;
        shape.outlineColor = palette::gold;
        shape.raycastTarget = false;
        auto& burst = ring.add<engine::Animator>();
        auto idle = std::make_shared<Clip>("Idle", 0.1f);
        idle->scale("", {{0, {1, 1, 1}}});
        // Grows the ring from 90 to 225 units in 0.4 s, then switches its node off. The node also
        // starts off, so it must be switched on before each burst.
        auto blow = std::make_shared<Clip>("Blowup", 0.4f);
        blow->scale("", {{0, {1, 1, 1}}, {0.4f, {2.5f, 2.5f, 1}}}, Interp::Smooth)
            .active("", {{0.4f, false}});
        // Blowup_Idle reuses the Idle clip, which sets the scale back to 1 after a burst has left
        // it at 2.5.
        burst.addState("Idle", idle).addState("Blowup", blow).addState("Blowup_Idle", idle);
        for (const char* to : {"Idle", "Blowup", "Blowup_Idle"})
            burst.addTransition({"", to, to});
        ring.setActive(false);
        game.RocketRing.push_back(&ring);
        game.RockingAni.push_back(&burst);
    }
    trans.setActive(false);
}

// The armed hammer darkens everything but the cells it can strike, which wait above the overlay.
void hammerMask(Node& root, UIGame& game) {
    Node& mask = look::backdrop(root, "HummerMask");
    game.HummerMask = &mask;
    // Has the size and offset of areaTrans in buildUIGame, so a cell's local position means the
    // same spot in both. Change the two together.
    game.hummerCells = &sized(mask, "cells", kBoardArea, {0, kBoardY});
    // Over the hammer's own button, clear of the wheel's letters at every screen shape.
    engine::Button& cancel = look::closeButton(mask, "btnHummerCancle");
    // Anchored to the centre because the offset below is btnHummer's, which counts from the middle
    // of the screen.
    cancel.node().rect.anchorMin = cancel.node().rect.anchorMax = {0.5f, 0.5f};
    cancel.node().rect.anchoredPosition = {-kSideX, layout::kWheelY - 260};
    onBoardClick(cancel.node(), root, &UIGame::btnHummerCancleClick);
    mask.setActive(false);
}

// The wheel and the word display make way for the panel; so do the tools beside the wheel.
constexpr const char* kMakeWay[] = {"wheel", "TipLetter"};

std::shared_ptr<Clip> victoryEnter(const char* name, bool gift) {
    // The clip lasts 0.9 s but aniStop comes at 0.6 s, when the fade (0.3 s) and the growth (0.4
    // s) are complete. The last 0.3 s play only once the timeline moves again.
    auto clip = std::make_shared<Clip>(name, 0.9f);
    clip->event(0, "music_play_game_win").event(0.55f, "music_bill_level_number_increment");
    // This cue is the one difference between the two entries; their tracks and other events are
    // the same.
    if (gift) clip->event(0.45f, "music_play_gift_open");
    clip->active("victory", {{0, true}})
        .value("victory", {{0, {0, 0, 0}}, {0.3f, {1, 0, 0}}}, layout::fadeGroup)
        .scale("victory", {{0, {0.8f, 0.8f, 1}}, {0.4f, {1, 1, 1}}}, Interp::Smooth)
        .event(0.6f, "GiftOpenNext")
        .event(0.6f, "aniStop");
    addRewardEvents(*clip, 0.6f);
    return clip;
}

std::shared_ptr<Clip> victoryLeave(const char* name) {
    auto clip = std::make_shared<Clip>(name, 0.3f);
    // The fade ends, the panel switches off and starNext fires at the same 0.3 s mark, so the next
    // step does not begin while the panel is still visible.
    clip->value("victory", {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}}, layout::fadeGroup)
        .active("victory", {{0.3f, false}})
        .event(0.3f, "starNext");
    // Undoes Vitory_Game_Out_First, which left these parts at scale 0. They are back at full size
    // from the first frame, while the panel is still fading over them.
    for (const char* part : kMakeWay)
        clip->scale(part, {{0, {1, 1, 1}}});
    sideButtonsTrack(*clip, false);
    return clip;
}

// Into the quote mode: the whole board fades away, then hides, its victory panel with it, so that a
// board that comes back from the quotes opens on its next level.
std::shared_ptr<Clip> toQuote(const char* name) {
    auto clip = std::make_shared<Clip>(name, 0.3f);
    // The fade works on the root's CanvasGroup, which buildUIGame adds for it.
    clip->value("", {{0, {1, 0, 0}}, {0.3f, {0, 0, 0}}}, layout::fadeGroup)
        .active("victory", {{0, true}, {0.3f, false}})
        .event(0.3f, "victoryToQuoteAniEnd");
    return clip;
}

// Clips carry event names only, so an event added to a victory clip changes nothing in the game
// until a handler is registered under exactly the same name.
void bindVictoryEvents(engine::Animator& anim, Node& root) {
    bindBoardEvents(anim, root,
                    {{"clearAll", &UIGame::victoryReadyToShow},
                     {"GiftOpenNext", &UIGame::GiftOpenNext},
                     {"aniStop", &UIGame::aniStop},
                     {"starNext", &UIGame::starNext},
                     {"victoryToQuoteAniEnd", &UIGame::victoryToQuoteAniEnd}});
    bindRewardEvents(anim, root);
    for (const SoundEvent& cue : kVictorySounds) {
        // The view refers to the text in kVictorySounds and does not copy it, so that text must
        // live as long as the animator.
        anim.on(cue.event, [h = root.handle(), sound = std::string_view(cue.sound)] {
            if (h) h->get<UIGame>()->victorySound(sound);
        });
    }
}

// Board out, panel in (resting at aniStop until Next), panel out ending in starNext.
void victoryTimeline(engine::Animator& anim, Node& root) {
    auto first = std::make_shared<Clip>("Vitory_Game_Out_First", 0.3f);
    for (const char* part : kMakeWay)
        first->scale(part, {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}}, Interp::Smooth);
    // The counterpart of the call with false in victoryLeave: the tools go out with the wheel and
    // come back with it.
    sideButtonsTrack(*first, true);
    first->event(0, "music_bill_well_played");
    auto second = std::make_shared<Clip>("Vitory_Game_Out_Second", 0.2f);
    // clearAll fires at the very start, with the panel forced off, and leads to victoryReadyToShow
    // through bindVictoryEvents.
    second->active("victory", {{0, false}}).event(0, "clearAll");
    // Both states play the same fade; only the trigger that reaches them differs.
    anim.addState("UIGame_To_Quote", toQuote("UIGame_To_Quote"))
        .addState("UIGame_To_Quote_Gift", toQuote("UIGame_To_Quote_Gift"));
    for (const char* to : {"UIGame_To_Quote", "UIGame_To_Quote_Gift"})
        anim.addTransition({"", to, to});
    // Keeps the panel on while the screen waits. It is absent from the list of triggers below
    // because it may be entered only from the two entry clips.
    auto rest = std::make_shared<Clip>("NextButton", 0.1f);
    rest->active("victory", {{0, true}});
    anim.addState("Vitory_Game_Out_First", first)
        .addState("Vitory_Game_Out_Second", second)
        .addState("Victory_Gift_In", victoryEnter("Victory_Gift_In", true))
        .addState("Victory_No_Gift_In", victoryEnter("Victory_No_Gift_In", false))
        .addState("NextButton", rest)
        .addState("Victory_Gift_Out", victoryLeave("Victory_Gift_Out"))
        .addState("Victory_No_Gift_Out", victoryLeave("Victory_No_Gift_Out"));
    // Each trigger bears the name of its state, odd spelling included, so renaming one here means
    // renaming it wherever the trigger is set.
    for (const char* to : {"Vitory_Game_Out_First", "Vitory_Game_Out_Second", "Victory_Gift_In",
                           "Victory_No_Gift_In", "Victory_Gift_Out", "Victory_No_Gift_Out"})
        anim.addTransition({"", to, to});
    // Only past the end of the entry, so that the trigger never cuts the entry short of aniStop.
    for (const char* from : {"Victory_Gift_In", "Victory_No_Gift_In"})
        anim.addTransition({from, "NextButton", "NextButton", 1.0f});
    bindVictoryEvents(anim, root);
}

// "Open" switches the state object on and slides the board in; it ends with the wheel at rest.
void timelines(Node& root, UIGame& game) {
    engine::Animator& anim = layout::screenClips(root);
    anim.on("gameInComplete", [h = root.handle()] {
        if (h) h->get<UIGame>()->gameInComplete();
    });
    victoryTimeline(anim, root);
    // One animator serves both fields, so a speed or trigger set through either acts on the same
    // timeline.
    game.anim = &anim;
    game.uigameAni = &anim;
}

Node& buildUIGame(Node& parent) {
    Node& root = stretched(parent, "UIGame");
    root.add<engine::CanvasGroup>();
    UIGame& game = root.add<UIGame>();
    game.aniObjState = &sized(root, "aniObjState", {0, 0});
    game.aniObjState->setActive(false);
    Node& area = sized(root, "areaTrans", kBoardArea, {0, kBoardY});
    // Taken from the constant that sizes the area node, so the figures used by the game and the
    // node on screen cannot drift apart.
    game.width = kBoardArea.x;
    game.height = kBoardArea.y;
    game.blockParent = &stretched(area, "blockParent");
    header(root, game);
    wordDisplay(root, game);
    wheel(root, game);
    sideButtons(root, game);
    victoryPanel(root, game);
    buildRewards(root, game);
    rocket(root, game);
    hammerMask(root, game);
    // Comes after the other parts, when the nodes its clips name have been built.
    timelines(root, game);

    TouchBase& touch = root.add<TouchBase>();
    // The touch kind is passed on as a plain integer, so renumbering TouchBaseType would change
    // what OnTouched receives.
    touch.RegistTouchFunc([h = root.handle()](int index, TouchBase::TouchBaseType type, glm::vec3 at) {
        if (h) h->get<UIGame>()->OnTouched(index, static_cast<int>(type), at);
    });
    game.touchBase = &touch;
    return root;
}

} // namespace

void registerBoardScreen(engine::Scene& scene) {
    // buildUIGame is private to its translation unit, so this string is the way to reach it; code
    // that loads the screen must use it unchanged.
    scene.registerTemplate("Prefabs/UIGame", buildUIGame);
}

} // namespace board
