/*
 * Assembles the settings dialog's node tree in code and hands its parts to a UIOptions component
 * on the root. Small builders each make one label, switch, slider or pill, and either return the
 * control or write node pointers through reference parameters. build() places them by row number
 * on one panel and adds the dialog timelines last, once the nodes exist.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"
#include "screens/ui_options.h"

namespace {

using engine::Node;
namespace kit = screens::kit;
namespace palette = look::palette;

constexpr glm::vec2 kPanel{1040, 1380}; // the rows, and room below them for the social id
constexpr float kRow = 150;
constexpr float kFirstRow = -230;
constexpr float kSwitch = 120;
constexpr glm::vec2 kSlider{440, 36};
constexpr char32_t kMusicGlyph = 0xF387;
constexpr char32_t kMusicOffGlyph = 0xF38A;
constexpr char32_t kSoundGlyph = 0xF57E;
constexpr char32_t kSoundOffGlyph = 0xF581;
constexpr char32_t kBellGlyph = 0xF09A;
constexpr char32_t kBellOffGlyph = 0xF09B;

// Offsets run down from the panel's top edge and are therefore negative: row 0 lies at -230, row 3
// at -230 - 3 * 150 = -680. Rows 0 to 2 hold the settings, 3 to 6 the cloud buttons, the progress
// line and the links.
float rowY(int i) {
    return kFirstRow - i * kRow;
}

// The holder is raised by half a row, so row 0's label is placed at -230 + 75 = -155. Wrapping is
// off, so a long text stays on one line instead of breaking into the next row.
void rowLabel(Node& panel, const std::string& name, const std::string& text, int i) {
    Node& holder = kit::place(panel, name, {420, kRow}, {0, 1}, {60, rowY(i) + kRow / 2});
    look::label(holder, "label", text, look::type::body, palette::ink, engine::HAlign::Left).settings.wrap =
        false;
}

// A round switch at the row's right whose two looks are its "on" and "off" icons.
engine::Button& switchButton(Node& panel, const std::string& name, int i, char32_t onGlyph, char32_t offGlyph,
                             Node*& on, Node*& off) {
    // The switch is 30 units shorter than its row, so half of that comes off the label's offset:
    // row 0 gives -230 + 75 - 15 = -170.
    Node& node =
        kit::place(panel, name, {kSwitch, kSwitch}, {1, 1}, {-60, rowY(i) + kRow / 2 - (kRow - kSwitch) / 2});
    auto& shape = node.add<engine::Shape>();
    shape.circle = true;
    shape.color = palette::second;
    // Both looks are created switched on and handed out through the reference parameters; the
    // holder of the pointers has to pick which one shows.
    on = &kit::fill(node, "open");
    look::icon(*on, "glyph", onGlyph, kSwitch * 0.55f, palette::white);
    // Off is a pale disc over the violet one, so that a switch reads as off at a glance.
    off = &kit::fill(node, "close");
    auto& offDisc = off->add<engine::Shape>();
    offDisc.circle = true;
    offDisc.color = palette::creamShade;
    offDisc.raycastTarget = false;
    look::icon(*off, "glyph", offGlyph, kSwitch * 0.55f, palette::inkSoft);
    auto& button = node.add<engine::Button>();
    button.targetGraphic = &shape;
    return button;
}

engine::Slider& slider(Node& panel, const std::string& name, int i) {
    Node& node = kit::place(panel, name, kSlider, {0.5f, 1}, {20, rowY(i)});
    auto& track = node.add<engine::Shape>();
    track.color = palette::creamShade;
    // Half the track's height as radius gives fully round ends, 36 / 2 = 18. The bar reuses these
    // radii so that its ends match.
    track.radii = engine::CornerRadii::all(kSlider.y / 2);
    Node& fill = kit::fill(node, "fill");
    auto& bar = fill.add<engine::Shape>();
    bar.color = palette::go;
    bar.radii = track.radii;
    bar.raycastTarget = false;
    Node& handle = kit::place(node, "handle", {70, 70});
    auto& knob = handle.add<engine::Shape>();
    knob.circle = true;
    knob.color = palette::white;
    knob.outlineWidth = 4;
    knob.outlineColor = palette::go;
    knob.shadowColor = palette::shadow;
    auto& s = node.add<engine::Slider>();
    s.fill = &fill;
    s.handle = &handle;
    return s;
}

// A pill button whose "done" look replaces its ready look once a transfer has finished.
engine::Button& cloudButton(Node& panel, const std::string& name, const std::string& text, float x,
                            Node*& ready, Node*& done) {
    auto& button =
        kit::pill(panel, name, text, look::ButtonStyle::Second, {400, 140}, {0.5f, 1}, {x, rowY(3) - 20});
    // The path relies on the names kit::pill gives its parts. The done look sits beside the text
    // under the face, so either can be hidden without touching the pill itself.
    ready = button.node().find("face/text");
    done = &kit::fill(*button.node().find("face"), "done");
    look::label(*done, "label", "DONE", look::type::title, palette::white);
    done->setActive(false);
    return button;
}

engine::Button& linkButton(Node& panel, const std::string& name, const std::string& text, glm::vec2 at) {
    return kit::pill(panel, name, text, look::ButtonStyle::Go, {440, 130}, {0.5f, 1}, at);
}

} // namespace

UIOptions& UIOptions::build(Node& canvas) {
    Node& root = kit::root(canvas, "UIOptions");
    root.setActive(false);
    look::backdrop(root);
    Node& panel = look::panel(root, "panel", kPanel);
    look::titlePill(panel, "SETTINGS");
    auto& o = root.add<UIOptions>();
    o.btnClose = &look::closeButton(panel);

    rowLabel(panel, "musicLabel", "Music", 0);
    o.MusicSlider = &slider(panel, "MusicSlider", 0);
    o.btnMusic =
        &switchButton(panel, "btnMusic", 0, kMusicGlyph, kMusicOffGlyph, o.gameMusicOpen, o.gameMusicCLose);
    rowLabel(panel, "soundLabel", "Sound", 1);
    o.SoundSlider = &slider(panel, "SoundSlider", 1);
    o.btnSound = &switchButton(panel, "btnSound", 1, kSoundGlyph, kSoundOffGlyph, o.soundOpen, o.soundClose);
    rowLabel(panel, "notificationLabel", "Notifications", 2);
    o.btnNotification = &switchButton(panel, "btnNotification", 2, kBellGlyph, kBellOffGlyph,
                                      o.notificationOpen, o.notificationClose);
    // The icons are found by the name switchButton gave them, so this has to follow the call
    // above, which also sets the two parent pointers.
    o.imgNotificationOpen = o.notificationOpen->child("glyph");
    o.imgNotificationClose = o.notificationClose->child("glyph");

    o.btnUpLoad = &cloudButton(panel, "btnUpLoad", "UPLOAD", -220, o.upLoadCanClick, o.upLoadDone);
    o.btnDownLoad = &cloudButton(panel, "btnDownLoad", "DOWNLOAD", 220, o.downLoadCanClick, o.downLoadDone);
    // Both captions fill the same holder and would overlap if shown together, so showing progress
    // means switching on the holder and just one of them.
    Node& process = kit::place(panel, "processObj", {800, 80}, {0.5f, 1}, {0, rowY(4) - 10});
    o.uplaodingObj = &kit::fill(process, "uplaodingObj");
    look::label(*o.uplaodingObj, "label", "Uploading...", look::type::caption, palette::inkSoft);
    o.downloadObj = &kit::fill(process, "downloadObj");
    look::label(*o.downloadObj, "label", "Downloading...", look::type::caption, palette::inkSoft);
    process.setActive(false);
    o.processObj = &process;
    Node& id = kit::place(panel, "fbID", {800, 70}, {0.5f, 0}, {0, 40});
    o.fbIDText = &look::label(id, "fbIDText", "", look::type::small, palette::inkSoft);

    o.btnEmail = &linkButton(panel, "btnEmail", "CONTACT US", {-235, rowY(5) - 40});
    o.btnPrivacyPolicy = &linkButton(panel, "btnPrivacyPolicy", "PRIVACY", {235, rowY(5) - 40});
    o.btnTermsofUse = &linkButton(panel, "btnTermsofUse", "TERMS OF USE", {-235, rowY(6) - 60});
    o.btnQuit = &linkButton(panel, "btnQuit", "DELETE DATA", {235, rowY(6) - 60});
    // Deleting is no way forward: coral, not green.
    o.btnQuit->node().get<engine::Shape>()->color = engine::Color::rgb(0xc9503a);
    // The pill's colour sits in two shapes, one on the button's node and one on its face child, so
    // both are replaced.
    o.btnQuit->node().find("face")->get<engine::Shape>()->color = palette::coral;

    // The timelines fade the whole dialog through this one group. The callback refers to the
    // component itself, which must therefore stay on the root as long as they can play.
    auto& group = root.add<engine::CanvasGroup>();
    o.anim = &look::addDialogTimelines(root, "panel", [&group](Node&, float a) { group.alpha = a; });
    return o;
}
