#pragma once

#include "foundation/ui_dialog.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Node;
class ScrollView;
class Text;
} // namespace engine

// One bonus word of the list, with its coin; a tap opens the dictionary at it.
class ExtraItem : public engine::Component {
public:
    engine::Text* info = nullptr;
    engine::Node* coin = nullptr;
    engine::Node* rectTransform = nullptr;
    engine::Button* btnclick = nullptr;
    bool canclick = false;

    void start() override;
    void setInfo(const std::string& str, glm::vec2 vector);
    void Close();
    void btnClickShow();
};

// The bonus words found on the board, fifteen to a block in three columns of five.
class UIExtraWords : public VelmorGame::UIDialog {
public:
    static constexpr std::string_view kStackName = "UIExtraWords";
    static constexpr const char* kItemTemplate = "Prefabs/ExtraItem";
    static constexpr int kPerBlock = 15, kPerColumn = 5;
    static constexpr float kBlockHeight = 506, kContentWidth = 1160;

    engine::Button* btnClose = nullptr;
    engine::Node* contentRect = nullptr;
    engine::Node* infoListPool = nullptr;
    std::string info = kItemTemplate;
    std::vector<ExtraItem*> infoTraList;
    engine::ScrollView* scrollRect = nullptr;
    engine::Node* rectTransform = nullptr;

    static UIExtraWords& build(engine::Node& canvas);

    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;

    void Init(const std::vector<std::string>& words);
    void btnCloseShow();

    // Where word i of the list sits, and how tall the list of n words is.
    static glm::vec2 itemPosition(int i);
    static float contentHeight(int n);
};
