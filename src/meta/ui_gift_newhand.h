#pragma once

#include "foundation/ui_dialog.h"

namespace engine {
class Node;
}
class CollectBtn;

// The newcomer pack, shown once by the board at a set level: 200 coins and 5 hints.
class UIGiftNewhand : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIGiftNewhand";

    CollectBtn* btnCollect = nullptr;
    engine::Node* coincBkg = nullptr; // where the flight starts
    bool canClick = false;

    static UIGiftNewhand& Build(engine::Node& parent);
    // Whether the board shows the pack on reaching `level`.
    static bool DueAt(int level);

    void btnCollectShow();
    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;
};
