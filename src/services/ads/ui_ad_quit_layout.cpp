/*
 * Builds the quit prompt with its promotion and returns it hidden. The question, picture and title
 * hang under uiChild, which ShowQuitDialog hides during loading, while the buttons sit on the
 * panel itself.
 */
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "services/ads/ad_dialog_layout.h"
#include "services/ads/ui_ad_quit.h"

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1000, 1680};
constexpr glm::vec2 kChildSize{1000, 1120};
constexpr glm::vec2 kPictureSize{760, 900};
} // namespace

SelfAdQuitDialog& SelfAdQuitDialog::Build(engine::Node& parent) {
    auto& root = layout::Frame(parent, kName, kPanelSize, "LEAVING SO SOON?");
    auto& panel = layout::PanelOf(root);
    auto& dialog = root.add<SelfAdQuitDialog>();

    // Being 1120 tall and centred at 190, this block spans 750 to -370, which leaves the lower
    // part of the panel to the buttons at -520 and -720.
    auto& child = look::place(panel, "uiChild", kChildSize, {0.5f, 0.5f}, {0, 190});
    dialog.uiChild = &child;
    auto& ask = look::place(child, "txtAsk", {880, 90}, {0.5f, 1}, {0, -40});
    look::label(ask, "Text", "Before you go, another puzzle from us:", look::type::caption,
                look::palette::inkSoft);
    // This call sets uiAdImage, which the next line needs in order to make the whole picture
    // pressable.
    dialog.uiAdPicture = &layout::PictureWell(child, "uiAdImage", kPictureSize, {0, 0}, dialog.uiAdImage);
    dialog.uiAdImage->add<engine::Button>().onClick.connect([&dialog] { dialog.OnAdClick(); });
    auto& title = look::place(child, "txtTitle", {880, 100}, {0.5f, 0}, {0, 20});
    dialog.uiAdTitle = &look::label(title, "Text", "", look::type::title, look::palette::ink);

    // Staying and the close button both just call Close; EXIT is the one that also sends the app
    // to the background.
    dialog.uiMoreBtn = &layout::Button(panel, "uiMoreBtn", "KEEP PLAYING", look::ButtonStyle::Go, -520,
                                       [&dialog] { dialog.Close(); });
    dialog.uiExitBtn = &layout::Button(panel, "uiExitBtn", "EXIT", look::ButtonStyle::Second, -720,
                                       [&dialog] { dialog.Exit(); });
    dialog.uiCloseBtn = &look::closeButton(panel, "uiCloseBtn");
    dialog.uiCloseBtn->onClick.connect([&dialog] { dialog.Close(); });
    root.setActive(false);
    return dialog;
}

} // namespace VelmorSDK
