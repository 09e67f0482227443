/*
 * Runs the backdrop of the word board: it sets the pictures, gradient and particle effect for a
 * section and drives the change to the next one. levelPassAni() stores the next effect's name and
 * fires the animation, whose events call back into colorTween() on the way and aniEnd() at the
 * end. colorTween() only records the colours and raises a flag; update() then does the blending
 * frame by frame. The chapter comes from the player's levelPage, so that must be up to date before
 * Init() or the animation's events run.
 */
#include "screens/ui_theme.h"

#include "board/level_map.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "screens/board_entry.h"
#include "screens/level_index.h"

#include <algorithm>

namespace {

engine::Color toColor(const glm::vec4& c) {
    return engine::Color{c.r, c.g, c.b, c.a};
}

// The comparison is exact: a width merely close to 1700 does not count as a tablet.
bool tablet() {
    return UIControl::cameraLengthWidth == UITheme::kTabletWidth;
}

// The first entry with the name wins. The result points into the control's own list, so use it at
// once and do not keep it.
const PrefabsParticale* placementOf(const std::string& name) {
    const auto* control = UIControl::selfInstance;
    if (!control) return nullptr;
    for (const auto& p : control->prefabsParticales) {
        if (p.particaleName == name) return &p;
    }
    return nullptr;
}

} // namespace

void UITheme::Init(const std::string& path1, const std::string& path2, const std::string& particale) {
    if (gameBkg) gameBkg->setSprite(kPictures + path1);
    if (nextBkg) nextBkg->setSprite(kPictures + path2);
    clearParticale();
    InitPriticale(particale);
    if (const LevelMap* chapter = LevelIndex::chapter(GameUser::Instance().levelPage))
        setGradient(chapter->leftColor, chapter->rightColor);
}

void UITheme::ReadAhead(const std::string& path1, const std::string& path2) {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return;
    for (const std::string* path : {&path1, &path2}) {
        if (!path->empty()) renderer->textures().prefetch(kPictures + *path);
    }
}

void UITheme::setGradient(const Colour& first, const Colour& second) {
    if (!gradientBkg) return;
    gradientBkg->color = toColor(first);
    gradientBkg->color2 = toColor(second);
}

void UITheme::clearParticale() {
    if (!particaleTra) return;
    for (const auto& effect : particaleTra->children())
        effect->destroy();
}

void UITheme::clearInfo() {
    for (engine::Image* picture : {gameBkg, nextBkg}) {
        if (picture) picture->setSprite("");
    }
}

void UITheme::InitPriticale(const std::string& particale) {
    clearParticale();
    if (!particaleTra) return;
    // One effect is swapped for another name on tablets. The placement below is looked up under
    // the swapped name too.
    const std::string name = tablet() && particale == "Forest2_3" ? "EmptyPrefabs" : particale;
    const std::string path = kEffects + name;
    if (name.empty() || !scene().hasTemplate(path)) return; // a section without an effect
    engine::Node* effect = scene().instantiate(path, *particaleTra);
    if (!effect) return;
    effect->setActive(true);
    effect->localScale = {1, 1, 1};
    effect->rect.stretch();
    const PrefabsParticale* placement = placementOf(name);
    if (!placement || effect->children().empty()) return;
    const auto& first = effect->children().front();
    if (first->children().size() < 2) return;
    engine::Node& group = *first->children()[1];
    const auto& spots = group.children();
    // Spots and positions pair up by index and the shorter list sets the limit: with five spots
    // and three positions, the last two keep the template's places.
    for (std::size_t k = 0; k < spots.size() && k < placement->pos.size(); ++k)
        spots[k]->rect.anchoredPosition = placement->pos[k];
}

void UITheme::levelPassAni(const std::string& _nextParticale) {
    nextParticale = _nextParticale;
    // The next level starts from this animation's end, so it must play even after a silent opening.
    if (anim) anim->setEnabled(true);
    SetAnimTrigger("Switch");
    clearParticale();
}

void UITheme::colorTween() {
    const UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIGame || !control->uIGame->needBigChapeter) return;
    const int page = GameUser::Instance().levelPage;
    colorTime = 0;
    // The blend runs from the previous page's colours to the current one's, so levelPage must
    // already have moved on. If either chapter is missing, no blend starts and the gradient stays
    // as it is.
    const LevelMap* before = LevelIndex::chapter(page - 1);
    const LevelMap* now = LevelIndex::chapter(page);
    if (!before || !now) return;
    colorA = before->leftColor;
    colorB = before->rightColor;
    colorNewA = now->leftColor;
    colorNewB = now->rightColor;
    isStarTween = true;
    GameUser::Instance().SendAppsflyerSwitchBkg();
}

void UITheme::aniEnd() {
    InitPriticale(nextParticale);
    StartBoard();
}

void UITheme::update(float dt) {
    if (!isStarTween) return;
    if (colorTime >= 1) {
        isStarTween = false;
        return;
    }
    // Clamping makes the last step land exactly on the new colours: with dt 0.3 the time goes 0.6,
    // then 1.2 cut to 1. The frame after that clears the flag.
    colorTime = std::clamp(colorTime + kBlendSpeed * dt, 0.0f, 1.0f);
    setGradient(colorA + (colorNewA - colorA) * colorTime, colorB + (colorNewB - colorB) * colorTime);
}

void UITheme::BeforeClose() {
    clearParticale();
    UIDialog::BeforeClose();
}
