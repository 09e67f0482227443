#pragma once

#include "meta/dialog_frame.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

// The butterfly just hatched.
struct butter {
    int id = 0;
    int kind = 0;
    int level = 0;
    std::string name;
    std::vector<int> mergeCount; // one entry per butterfly merged into it
};

// The hatch: a pupa opens and its butterfly flies onto the tree; merges follow in their own dialog.
class UIActivityNewPupa : public StackedDialog {
public:
    static constexpr const char* kStackName = "UIActivityNewPupa";
    UIActivityNewPupa() : StackedDialog(kStackName) {}
    static UIActivityNewPupa& Build(engine::Node& parent);

    void Init(int kind);
    void btnHatchClick();
    void setButterData(int id, int kind, int level, const std::string& str, const std::vector<int>& merger);
    void startButterTofly();
    void getToTarget();

    void BeforeClose() override;

    std::vector<engine::Node*> pupaSprites; // the pupa drawing of each type
    engine::Text* pupaInfo = nullptr;
    engine::Button* btnHatch = nullptr;
    engine::Node* btnContent = nullptr;
    engine::Animator* pupaAni = nullptr;
    bool canClick = false;
    engine::Node* bornPositon = nullptr;
    butter NewButter;
};

// Lets the pupa's timeline call into the dialog.
class UpToUIActivityNewPupa : public engine::Component {
public:
    UIActivityNewPupa* uIActivityNewPupa = nullptr;
    void creNewButterfly();
    void getToTarget();
    void isTimeToClose();
};
