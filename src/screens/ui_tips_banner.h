#pragma once

#include "engine/core/node.h"
#include "foundation/ui_dialog.h"

namespace engine {
class Animator;
class Node;
} // namespace engine

// The board's short banner for a word found again or a word too short. Only animated: a message that
// comes while a banner plays is dropped, and the animation's last event makes room for the next.
class UITipsBanner : public VelmorGame::UIDialog {
public:
    engine::Animator* animator = nullptr;
    engine::Node* iformationRepeat = nullptr;
    engine::Node* informationNo3Word = nullptr;
    bool isEnd = true;
    engine::Node* bkg = nullptr;

    void starRepeat();
    void starNo3Word();
    void endRepeat();
    void endStar3Word();
    void endTipBanner();
    void setEndState();

    static UITipsBanner& build(engine::Node& canvas);

private:
    void openWith(engine::Node* shown, engine::Node* hidden);
    void close();
};

// The victory screen's title badge: its animation events colour the badge's particles and play the title
// sound.
class UITitle : public engine::Component {
public:
    engine::Node* colorParticale = nullptr; // the badge's particle effect, optional

    void changeReloadTitleName();
    void music_title_in();

    // The colour of a title band: one colour per five bands, the first for bands outside -4 to 29.
    static int colourIndex(int band);
};
