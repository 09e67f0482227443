#pragma once

#include "cloud/vidiz_ovi_robot.h"
#include "engine/render/color.h"
#include "foundation/ui_dialog.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Node;
class Shape;
class Text;
} // namespace engine
namespace rank_pieces {
class Avatar;
class Medal;
} // namespace rank_pieces
class CollectBtn;

// The weekend contest's screens: entry button, start poster, ranking, end poster and reward chest.
namespace pvp {
// "38:00:00": the time left to the midnight that closes the weekend.
std::string Countdown(bool hoursAndMinutesOnly);
// The contest events' four properties beside the event itself.
void SendEvent(std::string_view name, int rank);
// The chest of a 0-based place: 0 to 3 for the first five places, -1 for a place that wins coins.
int ChestOf(int place);
// The chests' looks, gold, silver, bronze and violet: their bodies and their lids.
extern const std::array<engine::Color, 4> kChestBodies;
extern const std::array<engine::Color, 4> kChestLids;
} // namespace pvp

// The entry to the ranking with the contest's countdown; shown while a contest runs.
class PVPRankEnter : public engine::Component {
public:
    engine::Button* selfBtn = nullptr;
    engine::Text* timeText = nullptr;
    void BtnClick();
    void start() override;
    void update(float dt) override;
    static PVPRankEnter& build(engine::Node& parent);
    // The entry on a screen's own contest button, with the countdown beneath it.
    static PVPRankEnter& attach(engine::Button& button);
};

class UIPVP_Poster : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIPVP_Poster";
    engine::Node* rectTransform = nullptr;
    engine::Text* Time_CountDown_Text = nullptr;
    engine::Button *Close_Btn = nullptr, *Go_Btn = nullptr;
    void Close_Btn_Click();
    void Go_Btn_Click();
    void start() override;
    void update(float dt) override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;
    static UIPVP_Poster& build(engine::Node& canvas);
};

class UIPVP_Rank;

// One row of the contest ranking; it slides to its place when the place changes.
class UIPVP_RankItem : public engine::Component {
public:
    static constexpr float moveSpeed = 1200;
    static constexpr const char* kRobotColour = "#70A9C5";
    static constexpr const char* kPlayerColour = "#e26b52";

    rank_pieces::Avatar* avatarIcon = nullptr;
    rank_pieces::Medal* titleIcon = nullptr;
    engine::Text *indexText = nullptr, *nameText = nullptr, *scoreText = nullptr;
    engine::Shape* bgShape = nullptr;
    engine::Node *giftBoxIcon = nullptr, *coinObj = nullptr;
    engine::Shape *giftBoxBody = nullptr, *giftBoxLid = nullptr;
    engine::Text* coinText = nullptr;
    engine::Button* giftBtn = nullptr;
    engine::Animator* giftAnim = nullptr; // "In" lifts the chest while its preview is open, "Out" settles it
    UIPVP_Rank* rank = nullptr;
    int id = 0, index = 0, selfScore = 0;

    void Init(int id, int index, int pic, const std::string& name, int score, bool isRobot);
    void CheckIndexChange(int index, int score);
    void GiftBoxClick();
    // Settles the chest when `index` is this row's entry id, the one whose preview was open.
    void ShowFormOutAnim(int index);
    void SetGiftBoxAnim(std::string_view trigger);
    void CleanSelf();
    void start() override;

private:
    void drawPlace();
};

class UIPVP_Rank : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIPVP_Rank";
    static constexpr int kRows = 20;
    static constexpr float kFirstRowY = -100, kRowStep = 180;

    engine::Node* rectTransform = nullptr;
    engine::Text* Time_CountDown_Text = nullptr;
    engine::Button* Exit_Btn = nullptr;
    engine::Node* Gift_Form_Obj = nullptr;
    std::array<engine::Node*, 4> giftForms{};
    std::array<UIPVP_RankItem*, kRows> rankItems{};
    std::array<engine::Color, 4> giftBoxIcons{}; // the chests of places 1, 2, 3, and 4 to 5
    engine::Button* hideForm = nullptr;          // a press anywhere else in the list closes the preview
    engine::Button* hideFormOutside = nullptr;   // as does one on the panel beside the list
    int showGiftGormID = -1;

    static float itemPositionY(int place) { return kFirstRowY - kRowStep * static_cast<float>(place); }
    void Init(const std::vector<PlayersData*>& datas);
    void CheckAllItemsIndexChange(const std::vector<PlayersData*>& datas);
    // The preview of a place's reward, its top at `y` in the list.
    void ShowGiftForm(int giftIndex, float y);
    void HideGiftForm();
    // A press in the list: the open chest settles and its preview goes; a pressed chest then opens its own.
    void StartTouch(UIPVP_RankItem* hit = nullptr);
    void ExitClick();
    void start() override;
    void update(float dt) override;
    void BeforeShow() override;
    void BeforeClose() override;
    void AfterClose() override;
    static UIPVP_Rank& build(engine::Node& canvas);
};

class UIPVP_PostEnd : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIPVP_PostEnd";
    engine::Node* rectTransform = nullptr;
    engine::Text* Last_Rank_Text = nullptr;
    engine::Button* Continue_Btn = nullptr;
    engine::Node *Top3_Obj = nullptr, *Light_Img = nullptr;
    engine::Shape* lightShape = nullptr;
    engine::Text* Title_Text = nullptr;
    std::array<engine::Node*, 3> top3Objs{};
    void Init();
    void ContinueClick();
    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;
    static UIPVP_PostEnd& build(engine::Node& canvas);
};

class UIPVP_Reawards : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStackName = "UIPVP_Reawards";
    engine::Node* rectTransform = nullptr;
    engine::Node *rocketObj = nullptr, *hammerObj = nullptr, *hintObj = nullptr, *beeObj = nullptr,
                 *coinObj = nullptr;
    engine::Text *rocketText = nullptr, *hammerText = nullptr, *hintText = nullptr, *beeText = nullptr,
                 *coinText = nullptr, *bundleCoinText = nullptr;
    engine::Node *coinImg = nullptr, *bundleCoinImg = nullptr, *bundleCoin = nullptr;
    engine::Node* boxObj = nullptr;
    engine::Shape *giftBoxImg = nullptr, *giftLidImg = nullptr;
    std::array<engine::Color, 4> giftBoxSprites{}, giftLidSprites{};
    // The chest's timeline: "Loop" rocks it, "GiftOpen" lifts the lid, "CoinOpen" shows coins alone.
    engine::Animator* chestAnim = nullptr;
    CollectBtn* collectBtn = nullptr;
    int loopTime = 0;

    void Init();
    void CollectGift();
    void LoopEvent();
    void EnterSoundEvent();
    void start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;
    static UIPVP_Reawards& build(engine::Node& canvas);

private:
    void lineUpPrizes();

    std::string openTrigger_; // set by Init, pulled once the dialog has opened
};
