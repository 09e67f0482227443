#pragma once

#include "meta/butterfly/butterfly_picture.h"
#include "meta/dialog_frame.h"
#include "meta/ui_activity_new_pupa.h"

#include <array>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

// One merge step: two equal butterflies become one of the next size.
class UIActivityButterfly_Merge : public StackedDialog {
public:
    static constexpr const char* kStackName = "uIActivityButterfly_Merge";
    UIActivityButterfly_Merge() : StackedDialog(kStackName) {}
    static UIActivityButterfly_Merge& Build(engine::Node& parent);

    void Init(int kind, int level, int id, const std::vector<int>& ids);
    void creMergeFly();
    void btnMergerClick();
    void butterflyIn();
    void getToTarget();
    void StartMergeSoundEvent();

    void BeforeShow() override;

    engine::Button* btnMerge = nullptr;
    engine::Animator* mergeAni = nullptr;
    engine::Text *mergeText = nullptr, *levelInfo = nullptr;
    butterfly_picture::Parts butterfly1, butterfly2; // the two being merged, with their animated wings
    // Their wings (left, right) and bodies.
    butterfly_picture::Wing *butterfly1_0 = nullptr, *butterfly1_1 = nullptr, *butterfly2_0 = nullptr,
                            *butterfly2_1 = nullptr;
    engine::Image *butterflyBody_1 = nullptr, *butterflyBody_2 = nullptr;
    // Wing and body pictures by kind, one set per place.
    using Wings = std::array<butterfly_picture::WingPicture, 9>;
    using Bodies = std::array<butterfly_picture::BodyPicture, 9>;
    Wings sprites, forestSprite, garednSprite, purpleGarednSprite;
    Bodies bodys, forestBody, gardenBody, purpleGardenBody;
    butter fakeButter;
    engine::Node* bornPositon = nullptr;
    std::vector<int> mergeTimes; // ids still to merge: the level-0 butterfly first
};

// Lets the merge's timeline call into the dialog.
class UIActivityButterfly_Merge_Ani : public engine::Component {
public:
    UIActivityButterfly_Merge* uIActivityButterfly_Merge = nullptr;
    void isTimeToIn();
    void isTimeToOut();
    void StartMergeSoundEvent();
    void getToTarget();
};
