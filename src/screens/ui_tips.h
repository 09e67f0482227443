#pragma once

#include "engine/core/node.h"
#include "foundation/ui_dialog.h"

#include <array>
#include <glm/vec2.hpp>

namespace engine {
class Animator;
class Button;
} // namespace engine

// The explanation pop-up: one panel per feature that is introduced. Callers open it, then Init.
class UITips : public VelmorGame::UIDialog {
public:
    enum Type : int {
        Rocket = 0,
        Hammer = 1,
        Nothing = 2,
        Hint = 3,
        ExtraWordCoins = 4,
        AllBoosters = 5,
        Quote = 6,
        Rank = 7,
        QuoteSecond = 8,
        Butterflies = 9,
        kTypes = 10,
    };
    static constexpr glm::vec2 kExtraAreaAt{0, -100};

    int type = Nothing;
    // The panel and its animator for each type; none for type 2.
    std::array<engine::Node*, kTypes> panels{};
    std::array<engine::Animator*, kTypes> panelAnis{};
    engine::Node* blockPar = nullptr;
    engine::Node* extraBlocksContent = nullptr;
    engine::NodeHandle object;    // the copy of the butterfly widget on its panel
    engine::NodeHandle tipObject; // the same handle, as the back key's closing knows it
    engine::Button* btnClose = nullptr;
    engine::Button* btnQuoteGuide_2 = nullptr;
    engine::Button* btnGotToButter = nullptr;

    void start() override;
    void Init(int Type);
    // A copy of the board cell `obj` in the example area, at `pos` unless the area lays its cells out in
    // a row, that cannot be played.
    engine::Node* copyObj(const engine::Node& obj, float _scale, glm::vec2 pos);
    // Puts the caller's copy of the butterfly widget on the butterfly panel, and arms the butterfly
    // screen to remove it.
    void setButterflyObj(engine::Node& copy);
    void btnGotToButterClick();
    void btnCloseShow();
    void quoteGuide_2Click();

    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;

    static UITips& build(engine::Node& canvas);

private:
    void destroyCopy();
    void disarmButterflyScreen();
    bool armed_ = false; // the butterfly screen's callbacks are ours
};
