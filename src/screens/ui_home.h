#pragma once

#include "foundation/ui_dialog.h"

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Shape;
class Text;
class Texture;
} // namespace engine

// The hub: every visit refreshes its badges and runs a fixed order of entry checks, each of which may
// open one start-up pop-up; the controller's pop-up index lets only one be open at a time.
class UIHome : public VelmorGame::UIDialog {
public:
    using Colour = glm::vec4;

    // The values of UIControl::showPopUpIndex, and who takes them.
    enum PopUp : int {
        None = -1,
        Mail = 0,
        UpdateNotice = 1,
        QuoteTip = 2,
        ButterflyPoster = 4,
        FBLoginPrompt = 5,
        Options = 6,
        PvpPoster = 7,
        PvpEndPoster = 8,
        CrossTipPoster = 9,
    };

    // Per-run flags: never stored.
    bool isShowVidizoviPoster = false;
    bool isShow = false;
    bool isCrossTipPosterShow = false;
    Colour mLeftColor{0, 0, 0, 0}, mRightColor{0, 0, 0, 0};
    Colour oriColorLeft{0, 0, 0, 0}, oriColorRight{0, 0, 0, 0};
    // The two-colour gradient of the background canvas, under every screen.
    engine::Shape* background = nullptr;
    std::string piggyImageTest_A, piggyImageTest_B, piggyImageTest_A_Full, piggyImageTest_B_Full;

    // Controls and pieces, named in the scene after these fields.
    engine::Button* btnStarGame = nullptr;
    engine::Text* levelText = nullptr;
    engine::Button* btnShowQuote = nullptr;
    engine::Button* btnDailyGift = nullptr;
    engine::Node* dailyObj = nullptr;
    engine::Node* DailyTips = nullptr;
    engine::Button* btnCloseDailyTips = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::Button* btnLevel = nullptr;
    engine::Button* btnAcademicTitle = nullptr;
    engine::Button* btnPiggyBank = nullptr;
    engine::Node* piggyCoin = nullptr;
    engine::Text* piggyText = nullptr;
    engine::Image* piggyImage = nullptr;
    engine::Animator* pigAni = nullptr;
    engine::Button* btnAvater = nullptr;
    const engine::Texture* avatarPicture = nullptr; // UIControl::avatarIcons[GameUser::userPicture]
    engine::Button* btnRank = nullptr;
    engine::Button* btnShowFBLogin = nullptr;
    engine::Button* btnFBFollow = nullptr;
    engine::Node* FBFollowOBJ = nullptr;
    engine::Text* brillianceText = nullptr;
    engine::Text* brillianceUpper = nullptr;
    engine::Text* brillianceLower = nullptr;
    engine::Node* pvpObj = nullptr;
    engine::Node* butterflyObj = nullptr;
    engine::Node* butterflyIcon = nullptr;
    engine::Node* TitleContent = nullptr;
    const engine::Texture* titleTape = nullptr; // the title badge's pictures: tape, description, star
    const engine::Texture* titleDescription = nullptr;
    const engine::Texture* titleStar = nullptr;
    engine::Node* crossTipTimer = nullptr;
    engine::Node* homeParticle = nullptr;

    void start() override;

    // Operations other screens call.
    void btnStarGameClick();
    void activityToStar();
    void btnLevelStarGameClick(int level);
    void refreshPiggyBank();
    void normalSetPig();
    void refreshAvatarImg();
    void checkFBFollowPoster();
    void Init();
    void reloadTitleName(const engine::Texture* s1, const engine::Texture* s2, const engine::Texture* s3);
    void endHomeCloudAni() {}
    void reStartHomeAni() {}
    void btnCloseDailyTipsClick();
    void btnFBLoginClick();

    void openDailyGift();
    // The daily gift button stays away once today's gift is taken.
    void refreshDailyGift();
    void openPiggyBank();

    // Entry checks, in the order BeforeShow runs them.
    void checkDailyObj();
    void checkMailLink();
    void checkLTVEvent();
    void checkQuoteGuide();
    void checkAvatarAndRank();
    void checkVidizoviEndPoster();
    void checkVidizoviPoster();
    void checkButterflyPoster();
    void checkButterflyObj();
    void checkGameMode();
    void checkFBLoginGuide();
    void checkOption();
    void CheckCrossTipPoster();
    void CheckCrossTipObj();

    void BeforeShow() override;
    void AfterShow() override;
    void BeforeClose() override;
    void AfterClose() override;

    // "4,820": whole numbers with thousands separators.
    static std::string thousands(int value);

    static UIHome& build(engine::Node& canvas);
    // The gradient under every screen, on the background canvas.
    static engine::Shape& buildBackground(engine::Node& canvas);

private:
    static constexpr int kProgressLevel = -1;
    void setPiggyPicture(const std::string& picture);
    void setBackground(const Colour& first, const Colour& second);
    void startLevel(bool buttonSound, int replayLevel);
};
