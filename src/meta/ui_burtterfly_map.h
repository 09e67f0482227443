#pragma once

#include "meta/butterfly/butterfly_art.h"
#include "meta/butterfly/butterfly_picture.h"
#include "meta/dialog_frame.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class ScrollView;
class Shape;
class Text;
} // namespace engine

// One butterfly of the book: the card holds a butterfly of each of a place's nine kinds and shows the
// one of its kind at its size, with its name and one to three stars.
class Butterfly_Card : public engine::Component {
public:
    static constexpr int kKinds = 9;
    static constexpr std::array<float, 3> scaleRate{0.6f, 0.8f, 1.0f};
    static_assert(kKinds == butterfly_art::kKindsPerPlace);
    using Wings = std::array<butterfly_picture::WingPicture, butterfly_art::kAllKinds>;
    using Bodies = std::array<butterfly_picture::BodyPicture, butterfly_art::kAllKinds>;

    void InitSelf(int id, int kind, int level, const std::string& name, int activity);
    void OnFingerTouch();

    std::array<engine::Node*, 3> bgs{};
    std::array<engine::Node*, 3> stars{};
    std::array<engine::Animator*, kKinds> animators{};
    std::array<engine::Image*, kKinds> body{};
    std::array<butterfly_picture::Wing, kKinds> leftWings{}, rightWings{};
    // Every place's pictures, nine a place; shared by all cards.
    const Bodies* bodySpr = nullptr;
    const Wings* WingsSpr = nullptr;
    engine::Animator* shown = nullptr; // the butterfly of the card's kind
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
    // The kind tiles: a background and a butterfly each, taken from the place's two sets.
    std::array<engine::Shape*, kKinds> mapBKg{};
    std::array<butterfly_picture::Parts, kKinds> mapImg{};
    std::array<engine::Text*, kKinds> mapSampleName{};
    struct TilePicture {
        engine::Color top, bottom;
    };
    using Tiles = std::array<TilePicture, kKinds>;
    using Butterflies = std::array<butterfly_picture::Picture, kKinds>;
    Tiles activity_1, activity_2, activity_3, activity_4;
    Butterflies activiti_1_Bkg, activiti_2_Bkg, activiti_3_Bkg, activiti_4_Bkg;
    std::string butterflyCardPre = "Prefabs/ButterflyCard";

private:
    void showKinds();
    // Sizes the rows, the cards' space and the texts below them for `butterNum` cards.
    void sizeList(int butterNum);
    void placeCards(int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                    const std::vector<int>& levels, const std::vector<std::string>& names);
    void markOwnedKinds(int butterNum, const std::vector<int>& kinds);
    void backToTop();
};
