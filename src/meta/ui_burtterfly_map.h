#pragma once

#include "meta/butterfly/butterfly_picture.h"
#include "meta/dialog_frame.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class ScrollView;
class Shape;
class Text;
} // namespace engine

// One butterfly of the book: its picture at its size, its name and one to three stars.
class Butterfly_Card : public engine::Component {
public:
    static constexpr std::array<float, 3> scaleRate{0.6f, 0.8f, 1.0f};

    void InitSelf(int id, int kind, int level, const std::string& name, int activity);
    void OnFingerTouch();

    std::array<engine::Node*, 3> bgs{};
    std::array<engine::Node*, 3> stars{};
    butterfly_picture::Parts butterfly;
    engine::Text* nameTxt = nullptr;
    int _id = 0;
    int kind = 0;
};

// The collection book of one place: its butterflies as cards, largest first, three to a row, and the
// place's nine kinds with a mark on each one owned.
class UIBurtterflyMap : public StackedDialog {
public:
    static constexpr const char* kStackName = "uIBurtterflyMap";
    static constexpr float _contentWidth = 1280, _cellWidth = 350, _cellHeight = 540, _spaceX = 30,
                           _spaceY = 30, _topOffset = 100, _staticHeight = 1632, _textHeight = 116;
    static constexpr int _cellNumPerLine = 3;
    static constexpr int kKinds = 9;

    UIBurtterflyMap() : StackedDialog(kStackName) {}
    static UIBurtterflyMap& Build(engine::Node& parent);

    void InitList(int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                  const std::vector<int>& levels, const std::vector<std::string>& names);
    void btnBackClick();

    // Where card `index` of `count` goes: its top-left corner in the cards' space.
    static glm::vec2 cellPosition(int index, int count);

    int _lineNum = 0, _lastLineCellNum = 0;
    int activity = 0; // the place shown
    engine::Node *content = nullptr, *contentRect = nullptr, *listContet = nullptr, *indexBox = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Text *text_1 = nullptr, *text_2 = nullptr;
    engine::Button* btnBack = nullptr;
    std::vector<Butterfly_Card*> cards;
    std::array<engine::Node*, kKinds> unlockImgs{};
    std::array<butterfly_picture::Parts, kKinds> mapImg{};
    std::array<engine::Text*, kKinds> mapSampleName{};

private:
    Butterfly_Card& makeCard();
};
