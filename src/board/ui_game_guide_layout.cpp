/*
 * Builds the guide screen's node tree and registers it as a template, so that build() can
 * instantiate it hidden under a canvas. Each builder makes one part of the screen under the root
 * and stores pointers to it in the UIGameGuide component, which is added to the root before the
 * parts are. Control comes back through callbacks: button clicks, clip events and touches look the
 * component up through the root's handle and call its methods. The victory clips set the pace of
 * the end of the level, since their events call the methods that clear the board, fill the panel
 * and hand over.
 */
#include "board/board_screen_parts.h"
#include "board/board_shared.h"
#include "board/layout_parts.h"
#include "board/ui_game_guide.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/touch_base.h"
#include "look/notch.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"

#include <memory>

namespace {

using board::layout::sized;
using board::layout::stretched;
using engine::Clip;
using engine::Interp;
using engine::Node;
namespace palette = look::palette;

// Both the key the flyer is registered under and the value put in flyerText, so the two can't
// drift apart.
constexpr const char* kFlyerTemplate = "Prefabs/GuideFlyer";
constexpr glm::vec2 kBoardArea{1120, 1000};
// With a height of 1000 the area runs from 330 - 500 = -170 up to 830 in root coordinates.
constexpr float kBoardY = 330;
// The guide's words sit between the title and the board's top row.
constexpr glm::vec2 kGuideBubble{1000, 140};
// Also the origin of the hand's path: swipingHand subtracts it to turn wheel positions into bubble
// positions, so moving the bubble doesn't shift the swipe.
constexpr float kGuideY = 840;
constexpr float kFlyerSize = 120;
constexpr float kMaskReach = 6000; // past every screen edge, whatever the shape

// Method must take no arguments, and root must be the node that carries UIGameGuide. The lambda
// keeps a handle and not a reference, so a click that comes after the root is gone does nothing.
template <auto Method> void bind(engine::Button& button, Node& root) {
    button.onClick.connect([h = root.handle()] {
        if (h) (h->get<UIGameGuide>()->*Method)();
    });
}

// The same guard as bind, for clip events: name must match the string given to event() in a clip,
// as nothing here reports a name that is never raised.
template <auto Method> void onEvent(engine::Animator& anim, const char* name, Node& root) {
    anim.on(name, [h = root.handle()] {
        if (h) (h->get<UIGameGuide>()->*Method)();
    });
}

// One flying letter: the letter, and the part whose scale the letter's size follows.
Node& buildFlyer(Node& parent) {
    // The order of the children is part of the contract with flyerText: "letter" has to stay child
    // 0 and "grow" child 1.
    Node& flyer = sized(parent, "flyer", {kFlyerSize, kFlyerSize});
    auto& text = look::label(flyer, "letter", "", look::type::title, palette::white);
    // Best fit is off so that the text's size isn't chosen by its box; the size follows the scale
    // of "grow".
    text.settings.bestFit = false;
    text.raycastTarget = false;
    sized(flyer, "grow", {0, 0});
    return flyer;
}

constexpr char32_t kPointer = 0xF1B7; // a pointing hand
constexpr float kHandSize = 150;
// Subtracted from each target, so the fingertip lands on the letter and not the middle of the
// icon.
constexpr glm::vec2 kHandTip{-22, 67}; // from the hand's centre to its fingertip
constexpr float kHandStep = 0.55f, kHandRest = 0.7f;

// A hand that swipes the word over the wheel, again and again, from letter to letter. The guided
// level's three letters sit at the top of the wheel and round it counter-clockwise.
void swipingHand(Node& bubble, const std::string& word) {
    // The hand is a child of the bubble, while the wheel is placed from the root. This offset
    // leads from the bubble's centre to the wheel's, and letterPlace then adds the way to one
    // letter.
    const glm::vec2 wheelFromBubble{0, board::layout::kWheelY - kGuideY};
    const std::string letters = std::string(UIGameGuide::kFirstWord);
    Node& hand = sized(bubble, "hand", {kHandSize, kHandSize});
    auto& glyph = look::icon(hand, "icon", kPointer, kHandSize, palette::white);
    glyph.raycastTarget = false;
    std::vector<engine::TrackKey> xs, ys;
    float t = 0;
    // A letter's place on the wheel is its index in kFirstWord. For HOW that gives 1, 2, 0,
    // reached at 0, 0.55 and 1.1 seconds. Each letter of word must occur in kFirstWord, or find()
    // yields no usable index.
    for (char c : word) {
        const int i = static_cast<int>(letters.find(c));
        const glm::vec2 at = wheelFromBubble + UIGameGuide::letterPlace(3, i) - kHandTip;
        xs.push_back({t, {at.x, 0, 0}});
        ys.push_back({t, {at.y, 0, 0}});
        t += kHandStep;
    }
    // The loop leaves t one step past the last letter, so that step is taken back before the rest
    // is added: for three letters 1.65 - 0.55 + 0.7 = 1.8 seconds. The last position is repeated
    // at the end to hold the hand there. This reads back(), so word must not be empty.
    const float end = t - kHandStep + kHandRest;
    xs.push_back({end, xs.back().value});
    ys.push_back({end, ys.back().value});
    auto clip = std::make_shared<Clip>("swipe", end, true);
    // x and y have a track each, and each setter touches only its own coordinate. The icon fades
    // in over 0.15 seconds and out over the last 0.2, so the hand's jump from the last letter back
    // to the first happens while it is invisible.
    clip->value("", xs, [](Node& node, float x) { node.rect.anchoredPosition.x = x; })
        .value("", ys, [](Node& node, float y) { node.rect.anchoredPosition.y = y; })
        .value("icon", {{0, {0, 0, 0}}, {0.15f, {1, 0, 0}}, {end - 0.2f, {1, 0, 0}}, {end, {0, 0, 0}}},
               [](Node& node, float a) {
                   if (auto* text = node.get<engine::Text>()) text->color.a = a;
               });
    hand.add<engine::Animator>().addState("swipe", clip);
}

// A cream bubble with the guide's words in ink; the word to swipe is coral.
Node& guideBubble(Node& root, std::string name, engine::Text*& text) {
    Node& bubble = sized(root, std::move(name), kGuideBubble, {0, kGuideY});
    auto& shape = bubble.add<engine::Shape>();
    shape.color = palette::cream;
    // Half the height, 70, makes the two ends full half circles.
    shape.radii = engine::CornerRadii::all(kGuideBubble.y / 2);
    shape.shadowColor = palette::shadow;
    shape.shadowOffset = {0, -8};
    shape.shadowSoftness = 24;
    shape.raycastTarget = false;
    Node& words = stretched(bubble, "text");
    // Takes 80 units off the stretched width, which keeps the words out of the rounded ends.
    words.rect.sizeDelta = {-80, 0};
    text = &look::label(words, "label", "", look::type::body, palette::ink);
    text->raycastTarget = false;
    // Both bubbles start hidden. The hand sits inside its bubble, so it shows and hides along with
    // it.
    bubble.setActive(false);
    return bubble;
}

// Makes the area the letter blocks go in. The mask shares blockParent with them, so its order
// among those children decides which blocks it covers.
void board(Node& root, UIGameGuide& guide) {
    Node& area = sized(root, "areaTrans", kBoardArea, {0, kBoardY});
    guide.areaTrans = &area;
    guide.blockParent = &stretched(area, "blockParent");
    Node& mask = sized(*guide.blockParent, "guideMask", {kMaskReach, kMaskReach});
    auto& dim = mask.add<engine::Shape>();
    // Starts fully clear as well as inactive: switching the node on is enough to catch presses,
    // but the dim shows only once its alpha is raised.
    dim.color = palette::dim.withAlpha(0);
    // The dim takes the presses meant for what it covers, the top bar's shop among them: the lesson
    // is swiped, and only its own back button leaves it.
    dim.raycastTarget = true;
    mask.setActive(false);
    guide.guideMask = &mask;
}

// Hands the shared word pill and wheel over to the guide. The pill's own animator raises
// tipLetterDone, which leads to updateTipLetter, so that event is bound here and not with the
// screen's clips in events().
void wordAndWheel(Node& root, UIGameGuide& guide) {
    const board::layout::WordPill pill = board::layout::wordPill(root);
    guide.TipLetter = pill.box;
    guide.tipLetterTextRect = pill.textRect;
    guide.tipLetterText = pill.text;
    guide.tipLetterBg = pill.bg;
    guide.TipAni = pill.ani;
    onEvent<&UIGameGuide::updateTipLetter>(*pill.ani, "tipLetterDone", root);
    const board::layout::Wheel wheel = board::layout::wheel(root);
    guide.TipLetterParent = wheel.letters;
    guide.TouchPos = wheel.touchPos;
}

// The board's tools stay in the layout, hidden: the first level is played with words alone.
void hiddenTools(Node& root, UIGameGuide& guide) {
    // The table holds addresses of the guide's fields, so the loop can fill the pointers
    // themselves. With real, inactive nodes behind them, code that reaches for a tool finds a node
    // and not null.
    const std::pair<const char*, engine::Node**> tools[] = {{"btnChange", &guide.btnChange},
                                                            {"btnTip", &guide.btnTip},
                                                            {"btnHummer", &guide.btnHummer},
                                                            {"btnRock", &guide.btnRock},
                                                            {"btnExtraWord", &guide.btnExtraWord}};
    for (auto [name, field] : tools) {
        *field = &sized(root, name, {150, 150});
        (*field)->setActive(false);
    }
    // These three share the name "hidden", so they can be told apart only through the guide's
    // fields and not by a lookup by name.
    for (engine::Node** hidden : {&guide.HummerMask, &guide.RocketTrans, &guide.TipParticale}) {
        *hidden = &stretched(root, "hidden");
        (*hidden)->setActive(false);
    }
}

// Spreads the shared panel's parts over the guide's fields, then adds what sits on top of it: the
// pulse of the points, the bonus badge and the press-blocking mask.
void victory(Node& root, UIGameGuide& guide) {
    const board::layout::Victory parts = board::layout::victoryPanel(root);
    guide.VictoryText = parts.texts.VictoryText;
    guide.brillanceText = parts.texts.brillanceText;
    guide.BarText = parts.texts.BarText;
    guide.barSize = parts.texts.barSize;
    guide.btnNextText = parts.texts.btnNextText;
    guide.btnNext = &parts.next->node();
    guide.GiftImage = parts.gift;
    bind<&UIGameGuide::btnNextClick>(*parts.next, root);
    // The points pop as they start and end counting.
    Node& points = parts.texts.brillanceText->node();
    auto& pulse = points.add<engine::Animator>();
    // A single key at scale 1 gives the points a neutral state to rest in between pops.
    auto rest = std::make_shared<Clip>("Idle", 0.1f);
    rest->scale("", {{0, {1, 1, 1}}});
    // Both pops start and end at scale 1, so one can follow the other without a jump; peak is
    // reached after 0.1 seconds and the remaining 0.15 bring it back.
    auto pop = [](const char* name, float peak) {
        auto clip = std::make_shared<Clip>(name, 0.25f);
        clip->scale("", {{0, {1, 1, 1}}, {0.1f, {peak, peak, 1}}, {0.25f, {1, 1, 1}}}, Interp::Smooth);
        return clip;
    };
    pulse.addState("Idle", rest).addState("In", pop("In", 1.12f)).addState("Out", pop("Out", 1.25f));
    for (const char* to : {"In", "Out"})
        pulse.addTransition({"", to, to});
    guide.Brilliance = &pulse;
    // Bonus words of the level, on the star's shoulder.
    guide.btnExtra = &look::badge(*parts.star, "btnExtra", "0");
    guide.extraText = guide.btnExtra->child("count")->get<engine::Text>();
    guide.btnExtra->setActive(false);
    // While the theme changes section, nothing under it takes a press.
    guide.Mask = &stretched(root, "Mask");
    // The shape is there to be hit, not seen: its colour is fully transparent.
    guide.Mask->add<engine::Shape>().color = engine::Color::clear();
    look::bleedOverTop(*guide.Mask);
    guide.Mask->setActive(false);
}

// Board out, panel in: the plain road rests at aniStop until Next plays "Victory_No_Gift_Out"; the gift
// road rests the same way and its own clip plays on to starNext.
void victoryTimeline(engine::Animator& anim) {
    using board::layout::fadeGroup;
    // Shrinks the wheel and the word pill to nothing. They stay at zero until one of the two ways
    // out, the plain out clip or the end of the gift clip, sets them back to 1 for the next level.
    auto first = std::make_shared<Clip>("Vitory_Game_Out_First", 0.3f);
    first->scale("wheel", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}}, Interp::Smooth)
        .scale("TipLetter", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}})
        .event(0, "music_bill_well_played");
    // Makes sure the panel is off and raises clearAll, which runs victoryReadyToShow, before
    // either panel clip switches it on.
    auto second = std::make_shared<Clip>("Vitory_Game_Out_Second", 0.2f);
    second->active("victory", {{0, false}}).event(0, "clearAll");
    constexpr float kIn = 0.3f, kOut = 0.3f, kRest = 0.6f, kGiftRest = 1.2f;
    // The panel fades in, waits at `rest` for Next, then fades out and hands over.
    auto panel = [](std::string name, float rest, bool leaves) {
        // A clip that leaves needs kOut more for its fade: the gift clip runs 1.2 + 0.3 = 1.5
        // seconds, the plain one stops at 0.6.
        const float end = leaves ? rest + kOut : rest;
        auto clip = std::make_shared<Clip>(std::move(name), end);
        std::vector<engine::TrackKey> fade = {{0, {0, 0, 0}}, {kIn, {1, 0, 0}}};
        // Without these keys the plain clip ends with the panel fully visible, which is the state
        // Victory_No_Gift_Out takes over from.
        if (leaves) {
            fade.push_back({rest, {1, 0, 0}});
            fade.push_back({end, {0, 0, 0}});
            clip->scale("wheel", {{end, {1, 1, 1}}})
                .scale("TipLetter", {{end, {1, 1, 1}}})
                .event(end, "starNext");
        }
        clip->active("victory", leaves ? std::vector<std::pair<float, bool>>{{0, true}, {end, false}}
                                       : std::vector<std::pair<float, bool>>{{0, true}})
            .value("victory", fade, fadeGroup)
            .scale("victory", {{0, {0.8f, 0.8f, 1}}, {0.4f, {1, 1, 1}}}, Interp::Smooth)
            .event(0, "music_play_game_win");
        return clip;
    };
    // starVictoryGrow waits for 0.4, when the panel has finished growing from 0.8 to full size.
    auto plainIn = panel("Victory_No_Gift_In", kRest, false);
    plainIn->event(0.4f, "starVictoryGrow").event(kRest, "aniStop");
    // Repeats the ending that panel() gives a leaving clip: fade, switch off, restore the two
    // scales, then starNext. A change to one ending belongs in the other too.
    auto plainOut = std::make_shared<Clip>("Victory_No_Gift_Out", kOut);
    plainOut->value("victory", {{0, {1, 0, 0}}, {kOut, {0, 0, 0}}}, fadeGroup)
        .active("victory", {{kOut, false}})
        .scale("wheel", {{kOut, {1, 1, 1}}})
        .scale("TipLetter", {{kOut, {1, 1, 1}}})
        .event(kOut, "starNext");
    // Here aniStop falls at 1.2, before the clip's end, so the fade and starNext at 1.5 still lie
    // ahead when the clip goes on.
    auto gift = panel("Victory_Gift_In", kGiftRest, true);
    gift->scale("victory/card/GiftImage", {{0.4f, {1, 1, 1}}, {0.6f, {1.4f, 1.4f, 1}}, {0.9f, {1, 1, 1}}},
                Interp::Smooth)
        .event(0.4f, "starGrowBrillance")
        .event(0.6f, "music_play_gift_open")
        .event(0.7f, "starGrowBar")
        .event(kGiftRest, "GiftOpenNext")
        .event(kGiftRest, "aniStop");
    anim.addState("Vitory_Game_Out_First", first)
        .addState("Vitory_Game_Out_Second", second)
        .addState("Victory_No_Gift_In", plainIn)
        .addState("Victory_No_Gift_Out", plainOut)
        .addState("Victory_Gift_In", gift);
    for (const char* to :
         {"Vitory_Game_Out_First", "Vitory_Game_Out_Second", "Victory_No_Gift_In", "Victory_Gift_In"})
        anim.addTransition({"", to, to});
    // Only from the resting panel, so that Next never cuts the entry short of aniStop.
    anim.addTransition({"Victory_No_Gift_In", "Victory_No_Gift_Out", "Victory_No_Gift_Out"});
}

// Connects the clips' event names to the guide's methods. gameInComplete isn't raised by the
// victory clips above; the rest of the named events are.
void events(engine::Animator& anim, Node& root) {
    onEvent<&UIGameGuide::gameInComplete>(anim, "gameInComplete", root);
    onEvent<&UIGameGuide::victoryReadyToShow>(anim, "clearAll", root);
    onEvent<&UIGameGuide::starVictoryGrow>(anim, "starVictoryGrow", root);
    onEvent<&UIGameGuide::starGrowBrillance>(anim, "starGrowBrillance", root);
    onEvent<&UIGameGuide::starGrowBar>(anim, "starGrowBar", root);
    onEvent<&UIGameGuide::GiftOpenNext>(anim, "GiftOpenNext", root);
    onEvent<&UIGameGuide::aniStop>(anim, "aniStop", root);
    onEvent<&UIGameGuide::starNext>(anim, "starNext", root);
    for (const board::SoundEvent& cue : board::kVictorySounds) {
        anim.on(cue.event, [h = root.handle(), sound = cue.sound] {
            if (h) board::playSound(sound);
        });
    }
}

// The order matters in places: the component comes first because the parts write into its fields,
// and screenClips has to return the animator before victoryTimeline and events can add to it.
Node& buildGuide(Node& parent) {
    Node& root = stretched(parent, "UIGameGuide");
    root.add<engine::CanvasGroup>();
    UIGameGuide& guide = root.add<UIGameGuide>();
    guide.rectTransform = &root;
    guide.flyerText = kFlyerTemplate;
    // A bare switch without size or content. It starts off because InitNewGame waits for it to be
    // turned on before setting up the level.
    guide.aniObjState = &sized(root, "aniObjState", {0, 0});
    guide.aniObjState->setActive(false);
    board(root, guide);
    const board::layout::Header header = board::layout::header(root);
    bind<&UIGameGuide::btnBackClick>(*header.back, root);
    guide.btnBack = &header.back->node();
    guide.Title = header.title;
    guide.SecTitle = header.secTitle;
    guide.GameGuide = &guideBubble(root, "GameGuide", guide.GuideText);
    guide.GameGuide2 = &guideBubble(root, "GameGuide2", guide.GuideText2);
    // Each bubble gets its own hand and clip, so showing a bubble is all it takes to demonstrate
    // its word.
    swipingHand(*guide.GameGuide, std::string(UIGameGuide::kFirstWord));
    swipingHand(*guide.GameGuide2, std::string(UIGameGuide::kSecondWord));
    wordAndWheel(root, guide);
    hiddenTools(root, guide);
    victory(root, guide);
    engine::Animator& anim = board::layout::screenClips(root);
    victoryTimeline(anim);
    events(anim, root);
    guide.anim = &anim;

    TouchBase& touch = root.add<TouchBase>();
    // OnTouched takes the touch type as a plain int, so the enum is cast here, and the values of
    // TouchBaseType are what its code has to compare with.
    touch.RegistTouchFunc([h = root.handle()](int index, TouchBase::TouchBaseType type, glm::vec3 at) {
        if (h) h->get<UIGameGuide>()->OnTouched(index, static_cast<int>(type), at);
    });
    guide.touchBase = &touch;
    return root;
}

} // namespace

// Both templates are registered before the screen is instantiated, as instantiate looks its
// template up by name. The root is switched off before it is returned, so the caller decides when
// the guide appears. The reference points at a component on that root and is good only as long as
// the node lives.
UIGameGuide& UIGameGuide::build(engine::Node& canvas) {
    engine::Scene& scene = canvas.scene();
    scene.registerTemplate(kFlyerTemplate, buildFlyer);
    scene.registerTemplate("Prefabs/UIGameGuide", buildGuide);
    Node& root = *scene.instantiate("Prefabs/UIGameGuide", canvas);
    root.setActive(false);
    return *root.get<UIGameGuide>();
}
