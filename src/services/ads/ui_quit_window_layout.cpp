/*
 * Builds the quit prompt that has no picture, wires its three buttons and returns it hidden. KEEP
 * PLAYING and the close button both call Close, while EXIT goes through UIQuitWindow::Exit.
 */
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "look/palette.h"
#include "look/type.h"
#include "services/ads/ad_dialog_layout.h"
#include "services/ads/ui_quit_window.h"

namespace VelmorSDK {

namespace {
constexpr glm::vec2 kPanelSize{1000, 820};
} // namespace

UIQuitWindow& UIQuitWindow::Build(engine::Node& parent) {
    auto& root = layout::Frame(parent, kName, kPanelSize, "LEAVING SO SOON?");
    auto& panel = layout::PanelOf(root);
    auto& window = root.add<UIQuitWindow>();
    // With 200 of height centred at 170, the text spans 270 to 70 and so ends above the first
    // button, placed at -40.
    auto& text = look::place(panel, "txtAsk", {860, 200}, {0.5f, 0.5f}, {0, 170});
    look::label(text, "Text", "Your progress is saved. Come back for the next puzzle!", look::type::body,
                look::palette::ink);
    window.btnStay = &layout::Button(panel, "btnStay", "KEEP PLAYING", look::ButtonStyle::Go, -40,
                                     [&window] { window.Close(); });
    window.btnExit = &layout::Button(panel, "btnExit", "EXIT", look::ButtonStyle::Second, -240,
                                     [&window] { window.Exit(); });
    window.btnClose = &look::closeButton(panel);
    window.btnClose->onClick.connect([&window] { window.Close(); });
    root.setActive(false);
    return window;
}

} // namespace VelmorSDK
