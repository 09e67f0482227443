#include "board/layout_parts.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/pupa.h"
#include "screens/layout_kit.h"

#include <fmt/format.h>
#include <memory>

namespace board {
namespace {

using engine::Clip;
using engine::Interp;
using engine::Node;
using layout::sized;
namespace palette = look::palette;

constexpr float kRowY = -265;
constexpr float kRowItem = 130;
constexpr float kButterflyX = 400;
constexpr float kVictoryPupaHeight = 80;
constexpr int kPigCoins = 11;
constexpr int kPigCoinsPerRow = 4;
constexpr float kDisc = 260;
constexpr const char* kPupaPicture = "Pupa/pupa_0";

void addStates(engine::Animator& anim, std::initializer_list<std::shared_ptr<Clip>> clips) {
    for (const auto& clip : clips) {
        anim.addState(clip->name, clip);
        anim.addTransition({"", clip->name, clip->name});
    }
}

std::shared_ptr<Clip> pop(std::string name, std::string path, float peak, float length) {
    auto clip = std::make_shared<Clip>(std::move(name), length);
    clip->scale(std::move(path), {{0, {1, 1, 1}}, {length * 0.4f, {peak, peak, 1}}, {length, {1, 1, 1}}},
                Interp::Smooth);
    return clip;
}

void pupaPicture(Node& node) {
    auto& picture = layout::stretched(node, "icon").add<engine::Image>();
    picture.setSprite(kPupaPicture);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
}

// The event panel in place of the level title: the butterfly the pupae fly to, and the count.
void eventPanel(Node& root, UIGame& game) {
    game.levelInfoObj = root.child("levelInfoObj");
    Node& panel = sized(root, "activityObj", {520, 150}, {0, -120});
    panel.rect.anchorMin = panel.rect.anchorMax = {0.5f, 1.0f};
    screens::kit::glassPlate(panel, 75);
    Node& butterfly = sized(panel, "ButterflyBkg", {130, 130}, {-170, 0});
    screens::kit::emoji(butterfly, "glyph", screens::glyph::butterfly, 100);
    game.ButterflyBkg = &butterfly;
    Node& pupa = sized(panel, "activityPupa", {90, 90}, {-40, 0});
    pupaPicture(pupa);
    game.activityPupa = &pupa.add<engine::Animator>();
    addStates(*game.activityPupa, {pop("Shake", "", 1.3f, 0.3f)});
    game.activityText = &look::label(sized(panel, "activityText", {220, 100}, {120, 0}), "label", "0/0",
                                     look::type::title, palette::white);
    panel.setActive(false);
    game.activityObj = &panel;
}

// The title badge: a first showing, the usual entry, and the way out to a new title.
void titleBadge(Node& panel, UIGame& game) {
    // A disc with a gold rim behind the star and the points.
    Node& disc = sized(panel, "pointsDisc", {kDisc, kDisc}, {0, 200});
    disc.setAsFirstSibling();
    auto& glass = disc.add<engine::Shape>();
    glass.circle = true;
    glass.color = palette::creamShade;
    glass.outlineWidth = 8;
    glass.outlineColor = palette::gold;
    // A tap on the badge lists every title.
    game.btnUIAcademicTitle = &disc;
    Node& star = *panel.child("star");
    auto& anim = star.add<engine::Animator>();
    auto out = [](std::string name, float spin) {
        auto clip = std::make_shared<Clip>(std::move(name), 0.6f);
        clip->scale("", {{0, {1, 1, 1}}, {0.25f, {1.35f, 1.35f, 1}}, {0.6f, {1, 1, 1}}}, Interp::Smooth)
            .euler("", {{0, {0, 0, 0}}, {0.6f, {0, 0, spin}}});
        return clip;
    };
    addStates(anim, {pop("Normal", "", 1.1f, 0.3f), pop("firstShow", "", 1.4f, 0.5f),
                     pop("Close", "", 0.9f, 0.3f), out("Out", 360), out("Out1", 0)});
    game.uititleAni = &anim;
}

// The level gift's pictures over its box, one per kind, and its amount beside it.
void levelGift(UIGame& game) {
    Node& gift = *game.GiftImage;
    game.giftBox = gift.child("icon");
    constexpr float kPicture = 130;
    const auto picture = [&](int kind) -> Node& {
        Node& node = layout::stretched(gift, fmt::format("giftIcon{}", kind));
        node.setActive(false);
        game.giftIcon[static_cast<std::size_t>(kind)] = &node;
        return node;
    };
    look::coin(picture(0), "icon", kPicture);
    look::icon(picture(1), "icon", look::glyph::bulb, kPicture, palette::gold);
    look::icon(picture(2), "icon", look::glyph::hammer, kPicture, palette::ink);
    look::icon(picture(3), "icon", look::glyph::rocket, kPicture, palette::coral);
    screens::kit::emoji(picture(4), "icon", screens::glyph::bee, kPicture);
    Node& coin = sized(gift, "GoftBox_mIcon", {56, 56}, {115, -45});
    look::coin(coin, "icon", 52);
    coin.setActive(false);
    game.GoftBox_mIcon = &coin;
    Node& amount = sized(gift, "GiftBox_Text", {200, 80}, {255, -45});
    game.GiftBox_Text = &look::label(amount, "label", "", look::type::body, palette::ink);
    game.GiftBox_Text->settings.hAlign = engine::HAlign::Left;
}

// Where bonus-word coins leave from on the victory panel.
void bonusCoins(Node& panel, UIGame& game) {
    game.UIVictoryThesaurusContent =
        &sized(panel, "UIVictoryThesaurusContent", {kRowItem, kRowItem}, {-400, kRowY});
}

// The piggy bank: its label counts up while coins drop into the pig.
void piggyBank(Node& panel, UIGame& game) {
    Node& piggy = sized(panel, "piggyObj", {360, kRowItem}, {0, kRowY});
    screens::kit::glassPlate(piggy, kRowItem / 2);
    // Shown by the win once the bank has been introduced.
    game.piggyObj = game.btnPiggBank = &piggy;
    piggy.setActive(false);
    Node& pig = sized(piggy, "pig", {kRowItem, kRowItem}, {-115, 0});
    game.piggyImageBF = &look::icon(sized(pig, "piggyImageBF", {kRowItem, kRowItem}), "icon",
                                    screens::glyph::piggy, 110, palette::coral);
    game.piggyImageAF = &look::icon(sized(pig, "piggyImageAF", {60, 60}, {0, 10}), "icon", look::glyph::star,
                                    40, palette::gold);
    game.piggySpriteBF = {palette::coral, palette::second, palette::gold, palette::goLip};
    game.piggySpriteAF = {palette::gold, palette::white, palette::white, palette::gold};
    game.PigAni = &pig.add<engine::Animator>();
    addStates(*game.PigAni, {pop("pigNormal", "", 1.05f, 0.25f), pop("pigBig", "", 1.2f, 0.18f),
                             pop("pigFull", "", 1.3f, 0.4f), pop("pigHalt", "", 0.9f, 0.3f)});
    Node& coin = sized(piggy, "PiggyCoinObj", {56, 56}, {-10, 0});
    look::coin(coin, "icon", 52);
    game.PiggyCoinObj = &coin;
    game.PiggyBankText = &look::label(sized(piggy, "PiggyBankText", {200, 90}, {80, 0}), "label", "",
                                      look::type::body, palette::white);
    game.PigMoney = game.PiggyBankText;
    game.Line1EndPos = &sized(pig, "Line1EndPos", {0, 0}, {0, 20});
    game.Line1ConPos = &sized(piggy, "Line1ConPos", {0, 0}, {-115, 260});
    game.Line2ConPos = &sized(piggy, "Line2ConPos", {0, 0}, {-260, 120});
    game.Line2EndPos = &sized(piggy, "Line2EndPos", {0, 0}, {-330, -40});
    game.Line3ConPos = &sized(piggy, "Line3ConPos", {0, 0}, {40, 140});
    game.Line3EndPos = &sized(piggy, "Line3EndPos", {0, 0}, {120, -50});
    Node& coins = sized(piggy, "PigCoinContent", {0, 0}, {-115, 300});
    for (int i = 0; i < kPigCoins; ++i) {
        const int column = i % kPigCoinsPerRow, row = i / kPigCoinsPerRow;
        Node& gold = sized(coins, fmt::format("PigGold{}", i), {48, 48},
                           {static_cast<float>(column) * 30 - 45, static_cast<float>(row) * 26});
        look::coin(gold, "icon", 44);
        gold.add<engine::CanvasGroup>();
        gold.setActive(false);
        game.PigGold.push_back(&gold);
    }
    coins.setActive(false);
    game.PigCoinContent = &coins;
}

// The butterfly that takes the level's pupae at the win; its button stays masked until they land.
void victoryEvent(Node& panel, UIGame& game) {
    Node& butterfly = sized(panel, "victoryButterfly", {kRowItem, kRowItem}, {kButterflyX, kRowY});
    game.victoryButterfly = &butterfly;
    // The way into the event; the mask above it takes presses until the pupae have landed.
    Node& button = layout::stretched(butterfly, "btnButterfly");
    auto& face = button.add<engine::Shape>();
    face.circle = true;
    face.color = engine::Color{1, 1, 1, 0};
    button.add<engine::Button>();
    screens::kit::emoji(button, "glyph", screens::glyph::butterfly, 100);
    Node& mask = layout::stretched(butterfly, "activityBtnMask");
    auto& shade = mask.add<engine::Shape>();
    shade.circle = true;
    shade.color = palette::dim;
    game.activityBtnMask = &mask;
    // The level's pupae leave from here, drawn as the kind the event gives today: in the row beside the
    // butterfly they fly to, clear of the points above and the piggy bank's plate.
    pupa& victoryPupa = pupa::Build(panel, kVictoryPupaHeight);
    // The count stands under the pupa in ink, readable on the card as the butterfly's time is.
    if (engine::Text* count = victoryPupa.info; count && count->node().parent()) {
        count->color = palette::ink;
        count->settings.size = count->settings.maxSize = look::type::small;
        Node& line = *count->node().parent();
        line.rect.sizeDelta = {kRowItem, look::type::small * 1.25f};
        line.rect.anchoredPosition.y = -look::type::small;
    }
    Node& icon = victoryPupa.node();
    icon.setName("victoryPupa");
    icon.rect.anchoredPosition = {kButterflyX - kRowItem, kRowY};
    icon.setActive(false);
    game.victoryPupa = &icon;
}

} // namespace

void buildRewards(Node& root, UIGame& game) {
    eventPanel(root, game);
    // The bonus-word button's place during play, where it was built.
    if (Node* button = game.btnExtraWord) {
        Node& slot =
            sized(root, "UIGameThesaurusContent", button->rect.sizeDelta, button->rect.anchoredPosition);
        game.UIGameThesaurusContent = &slot;
    }
    if (game.btnExtraWordText) game.btnExtra = game.btnExtraWordText->node().parent();
    // The rewards sit on the victory panel's card.
    Node* card = game.victoryPanel->child("card");
    Node& panel = card ? *card : *game.victoryPanel;
    titleBadge(panel, game);
    bonusCoins(panel, game);
    piggyBank(panel, game);
    victoryEvent(panel, game);
    levelGift(game);
    onBoardClick(*game.btnUIAcademicTitle, root, &UIGame::btnUIAcademicTitleShow);
    onBoardClick(*game.btnPiggBank, root, &UIGame::btnPiggyBankClick);
}

// The reward events of the victory entry, in the order the rewards show, all before it rests at `restAt`.
void addRewardEvents(Clip& clip, float restAt) {
    const std::pair<float, const char*> events[] = {
        {0.10f, "starGrowBrillance"}, {0.15f, "changeReloadTitleName"}, {0.20f, "checkVictoryPupaAni"},
        {0.30f, "CollectExtar"},      {0.40f, "checkPigBank"},          {0.50f, "starGrowBar"}};
    for (auto [at, name] : events)
        clip.event(at * restAt / 0.6f, name);
}

void sideButtonsTrack(Clip& clip, bool away) {
    for (const char* button : {"btnChange", "btnTip", "btnHummer", "btnRock", "btnDictionary"}) {
        if (away) {
            clip.scale(button, {{0, {1, 1, 1}}, {clip.length, {0, 0, 1}}}, Interp::Smooth);
        } else {
            clip.scale(button, {{0, {1, 1, 1}}});
        }
    }
}

void bindRewardEvents(engine::Animator& anim, Node& root) {
    bindBoardEvents(anim, root,
                    {{"starGrowBrillance", &UIGame::starGrowBrillance},
                     {"changeReloadTitleName", &UIGame::changeReloadTitleName},
                     {"checkVictoryPupaAni", &UIGame::checkVictoryPupaAni},
                     {"CollectExtar", &UIGame::CollectExtar},
                     {"checkPigBank", &UIGame::checkPigBank},
                     {"starGrowBar", &UIGame::starGrowBar}});
}

void bindBoardEvents(engine::Animator& anim, Node& root, std::initializer_list<BoardEvent> events) {
    for (const BoardEvent& event : events) {
        anim.on(event.name, [h = root.handle(), call = event.call] {
            if (h) (h->get<UIGame>()->*call)();
        });
    }
}

void onBoardClick(Node& button, Node& root, BoardCall call) {
    auto* press = button.get<engine::Button>();
    if (!press) press = &button.add<engine::Button>();
    press->onClick.connect([h = root.handle(), call] {
        if (h) (h->get<UIGame>()->*call)();
    });
}

} // namespace board
