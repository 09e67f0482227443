/*
 * Builds the pupa icon and plays its two motions. Build creates one drawing per type, the count
 * label and the animator, and stores them in the component's fields; Init then shows one drawing
 * and hides the others. Both motions go through fire, whose trigger names must match the
 * transitions added in Build.
 */
#include "meta/pupa.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/butterfly/pupa_picture.h"

#include <fmt/format.h>

// A trigger is dropped while the icon is hidden or has no animator yet.
void pupa::fire(const char* trigger) {
    if (pupuaAni && node().activeInHierarchy()) pupuaAni->setTrigger(trigger);
}

void pupa::Init(int type) {
    fire("Init");
    if (type < 0 || type >= static_cast<int>(pupaBkgs.size())) return;
    for (std::size_t i = 0; i < pupaBkgs.size(); ++i)
        pupaBkgs[i]->setActive(static_cast<int>(i) == type);
}

void pupa::setInfo(int min, int max) {
    if (info) info->setText(min == -1 ? "0/0" : fmt::format("{}/{}", min, max));
}

void pupa::shakeAni() {
    fire("Shake");
}

namespace {

std::shared_ptr<engine::Clip> popIn() {
    auto clip = std::make_shared<engine::Clip>("init", 0.3f);
    // Overshoots to 1.1 at 0.2 seconds and settles at exactly 1, the icon's normal size.
    clip->scale("", {{0, {0.4f, 0.4f, 1}}, {0.2f, {1.1f, 1.1f, 1}}, {0.3f, {1, 1, 1}}},
                engine::Interp::Smooth);
    return clip;
}

std::shared_ptr<engine::Clip> shake() {
    auto clip = std::make_shared<engine::Clip>("shake", 0.5f);
    // The swings shrink from 14 to 4 degrees and end at 0, so the icon is left upright.
    clip->euler("", {{0, {0, 0, 0}},
                     {0.1f, {0, 0, 14}},
                     {0.2f, {0, 0, -12}},
                     {0.3f, {0, 0, 8}},
                     {0.4f, {0, 0, -4}},
                     {0.5f, {0, 0, 0}}});
    return clip;
}

} // namespace

pupa& pupa::Build(engine::Node& parent, float height) {
    engine::Node& root = look::place(parent, "pupa", {height * 0.6f, height});
    auto& icon = root.add<pupa>();
    // kTypes must not exceed the three slots of pupaBkgs.
    for (int type = 0; type < pupa_picture::kTypes; ++type)
        icon.pupaBkgs[static_cast<std::size_t>(type)] =
            &pupa_picture::build(root, "pupaBkg" + std::to_string(type), height, type);
    // Runs before pupuaAni is set, so it picks the first drawing without playing the pop.
    icon.Init(0);
    engine::Node& count = look::place(root, "info", {height, height * 0.3f}, {0.5f, 0}, {0, -height * 0.2f});
    icon.info = &look::label(count, "label", "0/0", height * 0.24f, look::palette::white);
    auto& ani = root.add<engine::Animator>();
    auto rest = std::make_shared<engine::Clip>("idle", 1.0f, true);
    ani.addState("idle", rest);
    ani.addState("init", popIn());
    ani.addState("shake", shake());
    // The first two transitions name no source state, so a trigger can start its motion from
    // whichever state is current; the last two need no trigger and return to idle when the clip
    // has played through.
    ani.addTransition({"", "init", "Init"});
    ani.addTransition({"", "shake", "Shake"});
    ani.addTransition({"init", "idle", "", 1.0f});
    ani.addTransition({"shake", "idle", "", 1.0f});
    icon.pupuaAni = &ani;
    return icon;
}
