#pragma once

#include "foundation/ui_dialog.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class InputField;
class Node;
class ScrollView;
class Text;
} // namespace engine

// One avatar of the grid: shows its ring while it is the chosen one.
class AvatarItem : public engine::Component {
public:
    engine::Node* selectedCircle = nullptr;
    engine::Button* selfBtn = nullptr;
    int _id = 0;
    class UIAvatar* owner = nullptr;

    void SelectSelf();
    void RefreshSelectedCircle(int id);
};

// The avatar and name dialog: a grid of avatars and a name checked by fixed rules; nothing is kept
// until Confirm.
class UIAvatar : public VelmorGame::UIDialog {
public:
    static constexpr int kMaxNameLength = 16; // characters
    static constexpr float kWarningFade = 0.2f;
    static constexpr const char* nameWarning_1 = "Username must contain only 16 characters";
    static constexpr const char* nameWarning_2 = "Username must contain only letters and numbers";
    static constexpr const char* nameWarning_3 = "Spaces can only exist between letters or numbers";
    static constexpr const char* nameWarning_4 = "Too many YOUs, no more please!";

    engine::Button* btnConfirm = nullptr;
    engine::Button* btnClose = nullptr;
    engine::InputField* nameInput = nullptr;
    std::vector<AvatarItem*> avatarItems;
    engine::Node* listContent = nullptr;
    engine::Text* nameWarningTxt = nullptr;
    engine::ScrollView* scroll = nullptr;
    int _selectingID = 0;
    std::string _selectingName;

    static UIAvatar& Build(engine::Node& parent);

    void ConfirmClick();
    void CloseClick();
    void SetSelectingID(int id);
    void RefreshItemsCircle(int id);
    // The first rule the name breaks shows its warning; an accepted name hides it.
    bool JudgeNameInput(const std::string& nameStr);
    // The warning a name gets, empty when the name is accepted.
    static std::string_view NameWarning(std::string_view name);
    void ShowNameWarning(std::string_view text);
    void OnNameInputValueChanged();

    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void update(float dt) override;

private:
    float warningAlpha_ = 0;
    float warningTarget_ = 0;
};
