#pragma once

#include "foundation/ui_dialog.h"
#include "platform/clock.h"

namespace engine {
class Node;
class Text;
} // namespace engine
namespace Sulvaro {
class StoreItem;
}

// The limited-offer pop-up at the board's level entry: the live offer's row with its countdown.
class UISaleing : public VelmorGame::UIDialog {
public:
    static constexpr float kCountdownStep = 1;

    engine::Node* salePar = nullptr;
    engine::Node* go = nullptr; // the row, rebuilt for each showing
    engine::Text* TimeText = nullptr;
    platform::DateTime endDateTime;
    float CountTime = 0;

    static UISaleing& Build(engine::Node& parent);

    // Shows the live offer and clears the profile's flag; with no live offer, nothing happens.
    void CheckShowItem();
    void OnCreate(const Sulvaro::StoreItem& data);
    void BeforeShow() override;
    void update(float dt) override;

private:
    void showTimeLeft();
};
