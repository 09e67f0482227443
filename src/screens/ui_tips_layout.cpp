/*
 * Builds the explanation pop-up: a shared frame holding one hidden panel per introduced feature, a
 * row for example cells and a close button. A table supplies each panel's name, wording and
 * picture, and its row number is the type that UITips uses to index panels and panelAnis. The
 * buttons of two panels are added once the panels exist. Everything starts hidden, ready for
 * UITips to switch on the parts it needs.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_tips.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;
namespace glyph = look::glyph;

constexpr glm::vec2 kPanel{1000, 1100};
// The coin word's panel lifts its picture and text to leave a row of example cells below them.
constexpr float kIconY = 180, kTextY = -160, kExampleIconY = 240, kExampleTextY = -20;
// The row sits 240 below the raised text, centre to centre. Their half heights take 50 + 150 = 200
// of that, which leaves a gap of 40; at the usual kTextY the two would overlap.
constexpr glm::vec2 kExampleRow{900, 100}, kExampleRowAt{0, -260};

// A null name marks a type without a panel. The emoji flag decides whether the icon character is
// drawn by kit::emoji or by look::icon, so it has to suit the glyph.
struct TipPanel {
    const char* name;
    const char* title;
    const char* text;
    char32_t icon;
    bool emoji;
};

// One row a type; type 2 has no panel.
constexpr std::array<TipPanel, UITips::kTypes> kPanels{{
    {"rockOBJ", "ROCKET", "The rocket opens letters in several words at once.", glyph::rocket, false},
    {"hummerOBJ", "HAMMER", "Tap any cell with the hammer to open its letter.", glyph::hammer, false},
    {nullptr, nullptr, nullptr, 0, false},
    {"tipOBJ", "HINT", "A hint opens one letter of a word you are missing.", glyph::bulb, false},
    {"ExtraCoin", "BONUS WORDS", "Words that are not on the board still count: they fill your coin bar.",
     glyph::star, false},
    {"bundleOBJ", "BOOSTERS", "Hints, hammers and rockets help whenever you are stuck.", glyph::gift, false},
    {"quoteOBJ", "QUOTES", "Spell the missing words of famous quotes.", glyph::book, false},
    {"rankOBJ", "LEADERBOARD", "Your brilliance ranks you against players every month.", glyph::trophy,
     false},
    {"quoteOBJ_2", "QUOTES", "Quote mode is open! Spell the missing words of famous quotes.", glyph::book,
     false},
    {"butteflyOBJ", "BUTTERFLIES", "Pupae you find on the boards hatch into butterflies.",
     screens::glyph::butterfly, true},
}};

// Turns one table row into a hidden panel and records it with its animator under the type's index.
// The node names "icon" and "Information" are fixed, and the Close clip finds the picture by the
// first of them.
void buildPanel(UITips& tips, Node& panel, int type) {
    const TipPanel& p = kPanels[type];
    // Leaves both array entries null for this type, so code that indexes panels or panelAnis must
    // allow for that.
    if (!p.name) return;
    Node& node = kit::fill(panel, p.name);
    look::titlePill(node, p.title);
    const bool examples = type == UITips::ExtraWordCoins;
    Node& icon = kit::place(node, "icon", {320, 320}, {0.5f, 0.5f}, {0, examples ? kExampleIconY : kIconY});
    if (p.emoji) {
        kit::emoji(icon, "glyph", p.icon, 260);
    } else {
        look::icon(icon, "glyph", p.icon, 260, palette::second);
    }
    Node& words =
        kit::place(node, "Information", {820, 300}, {0.5f, 0.5f}, {0, examples ? kExampleTextY : kTextY});
    look::label(words, "label", p.text, look::type::body, palette::ink).settings.maxSize = look::type::body;
    auto& anim = node.add<engine::Animator>();
    kit::addIdle(anim);
    auto close = std::make_shared<engine::Clip>("Close", 0.2f);
    close->scale("icon", {{0, {1, 1, 1}}, {0.2f, {0.6f, 0.6f, 1}}});
    anim.addState("Close", close);
    // The empty source state lets Close start from whichever state is current.
    anim.addTransition({"", "Close", "Close"});
    tips.panels[type] = &node;
    tips.panelAnis[type] = &anim;
    node.setActive(false);
}

// Anchored to the bottom middle of its own panel, so it appears and disappears with that panel.
engine::Button& panelButton(Node& panel, const std::string& name, const std::string& text) {
    return kit::pill(panel, name, text, look::ButtonStyle::Go, {520, 150}, {0.5f, 0}, {0, 150});
}

} // namespace

UITips& UITips::build(Node& canvas) {
    Node& root = kit::root(canvas, "UITips");
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::panel(root, "panel", kPanel);
    auto& tips = root.add<UITips>();
    for (int type = 0; type < kTypes; ++type)
        buildPanel(tips, panel, type);
    // Needs the loop above to have run, since both panel pointers are dereferenced here. These two
    // types must therefore keep a name in kPanels.
    tips.btnQuoteGuide_2 = &panelButton(*tips.panels[QuoteSecond], "btnQuoteGuide_2", "TRY IT");
    tips.btnGotToButter = &panelButton(*tips.panels[Butterflies], "btnGotToButter", "SEE THEM");
    Node& cells = kit::place(panel, "blockPar", kExampleRow, {0.5f, 0.5f}, kExampleRowAt);
    tips.extraBlocksContent = &kit::place(cells, "extraBlocksContent", kExampleRow, {0.5f, 0.5f});
    // The layout group sets out its children in a centred row, so a cell added here needs no
    // position of its own.
    tips.extraBlocksContent->add<engine::HorizontalLayoutGroup>().childAlignment =
        engine::Alignment::MiddleCenter;
    tips.blockPar = &cells;
    // Belongs to the frame and not to a single panel, so it has to be switched on separately when
    // examples are wanted.
    cells.setActive(false);
    tips.btnClose = &look::closeButton(panel);
    auto& group = root.add<engine::CanvasGroup>();
    // The callback keeps a reference to the canvas group, which must live as long as the
    // timelines; both are on the root.
    tips.anim = &look::addDialogTimelines(root, "panel", [&group](Node&, float a) { group.alpha = a; });
    return tips;
}
