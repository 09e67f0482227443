/*
 * Plays the board's banners one at a time and drives the victory badge's particles and sound.
 * Opening a banner clears isEnd, which turns further messages away until the animator's events
 * have led through close to setEndState. That step frees the banner at once but puts its node to
 * sleep in a deferred call. The badge works its colour out afresh from the player's title band on
 * each request.
 */
#include "screens/ui_tips_banner.h"

#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/tween/tween.h"
#include "engine/world/particle_system.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/ui_academic_title.h"

namespace {
constexpr int kLowestBand = -4;
constexpr int kHighestBand = 29;
constexpr int kBandsPerColour = 5;
} // namespace

void UITipsBanner::openWith(engine::Node* shown, engine::Node* hidden) {
    if (!isEnd) return;
    isEnd = false;
    // Woken only while a banner shows: it counts as an open dialog then alone.
    node().setActive(true);
    if (animator) animator->setTrigger("Open");
    if (shown) shown->setActive(true);
    if (hidden) hidden->setActive(false);
}

void UITipsBanner::starRepeat() {
    openWith(iformationRepeat, informationNo3Word);
}
void UITipsBanner::starNo3Word() {
    openWith(informationNo3Word, iformationRepeat);
}

void UITipsBanner::close() {
    if (animator) animator->setTrigger("Close");
}
void UITipsBanner::endRepeat() {
    close();
}
void UITipsBanner::endStar3Word() {
    close();
}
// Out of the animator's own step, and only if no new banner has started meanwhile.
void UITipsBanner::setEndState() {
    isEnd = true;
    // The node is looked up again through its handle because it may be gone by the time the call
    // runs.
    engine::tween::delayedCall(node(), 0, [h = node().handle()] {
        auto* banner = h ? h->get<UITipsBanner>() : nullptr;
        if (banner && banner->isEnd) h->setActive(false);
    });
}

// A banner that has already ended gets no second Close trigger.
void UITipsBanner::endTipBanner() {
    if (!isEnd) close();
}

// Integer division rounds towards zero, so bands -4 to -1 share colour 0 with 0 to 4; band 12
// gives 2 and band 29 gives 5.
int UITitle::colourIndex(int band) {
    return band >= kLowestBand && band <= kHighestBand ? band / kBandsPerColour : 0;
}

void UITitle::changeReloadTitleName() {
    const auto& colours = UIAcademicTitle::AcademicTitleBkgClolor;
    const auto i = static_cast<std::size_t>(colourIndex(GameUser::Instance().leveTitleName));
    auto* particles = colorParticale ? colorParticale->get<engine::ParticleSystem>() : nullptr;
    // An index beyond the colour table leaves the particles as they were.
    if (particles && i < colours.size()) {
        const engine::Color& c = colours[i];
        const glm::vec4 start{c.r, c.g, c.b, 1};
        particles->settings().color = {start, start};
    }
    if (const UIControl* c = UIControl::selfInstance; c && c->uIGame) c->uIGame->changeReloadTitleName();
}

void UITitle::music_title_in() {
    if (VelmorGame::GameMusic::instance)
        VelmorGame::GameMusic::instance->playMusicSound(VelmorGame::GameMusic::TITLE_IN);
}
