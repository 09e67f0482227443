#pragma once

#include "cloud/lead_board_data.h"
#include "engine/core/node.h"
#include "engine/routine/routine.h"
#include "foundation/app/level_gift.h"
#include "platform/record.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Screens are only named here; their headers stay in the .cpp files that call them.
class UILevel;
class UIloading;
class UIHome;
class UIDailyRewards;
class UIOptions;
class UITop;
class UIShop;
class UIGame;
class UITheme;
class UICoinEff;
class UIFreeCoins;
class uIPayResult;
class UITips;
class UIExtraWords;
class UIGameGuide;
class UIGiftNewhand;
class UIGiftVideoCoin;
class UINet;
class UIDictionary;
class UIAcademicTitle;
class UITipsBanner;
class UIPiggyBank;
class UIProtect;
class UICombo;
class ExistingDBScript;
class UIButterfly;
class UIQuoteGame;
class UILevels_Challenge;
class UIQuoteBg;
class UIGiftFreeCoins;
class ButterflyActivityBase;
class UIBurtterflyMap;
class UIActivityNewPupa;
class UIActivityMapInfo;
class UIActivityEntry;
class UIActivityButterfly_Merge;
class UIActivity1_Poster;
class UIRank;
class UIRankNew;
class UIAvatar;
class UIQuoteTutorial;
class QuoteLevelStore;
class QuoteWordPool;
class UIEmail;
class UIFBLogin;
class UIPrompt_Facebook;
class UISideBubbleTip;
class UIPVP_Poster;
class UIPVP_Rank;
class UIPVP_PostEnd;
class UIPVP_Reawards;
class UIDeleteConfirm;
class UIDeleteConfirmYES;
class UIDeleteConfirmDeleteData;
class UIToolsInfiniteFireTimer;
class UICrossTip_Poster;
class UIFllowFaceBook;
class UISaleing;
class GameMap;
class Block;
class GameLetter;
class FlyText;
class GameLevel;
namespace VelmorSDK {
class UIRate;
class AdConfig;
} // namespace VelmorSDK
namespace platform {
class Attribution;
class Settings;
} // namespace platform
namespace engine {
class Canvas;
class CanvasGroup;
class Texture;
} // namespace engine

using Colour = glm::vec4;

// One element of the particle placement file; the last five hold numbers separated by ",".
struct ParticaleInfo {
    std::string name, offect_X, offect_Y, Rotation_X, Rotation_Y, Rotation_Z;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("name", &ParticaleInfo::name),
                          field("offect_X", &ParticaleInfo::offect_X),
                          field("offect_Y", &ParticaleInfo::offect_Y),
                          field("Rotation_X", &ParticaleInfo::Rotation_X),
                          field("Rotation_Y", &ParticaleInfo::Rotation_Y),
                          field("Rotation_Z", &ParticaleInfo::Rotation_Z)};
    }
};

// One particle effect placement: points in canvas units, rotations as the table gives them.
struct PrefabsParticale {
    std::string particaleName;
    std::vector<glm::vec2> pos;
    std::vector<glm::vec3> rotation;

    // Offsets are percentages of the laid-out screen.
    void Init(std::string_view name, std::string_view offect_X, std::string_view offect_Y,
              std::string_view Rotation_X, std::string_view Rotation_Y, std::string_view Rotation_Z);
};

// The application controller: start-up and loading, the screens, the name stack and back key, the
// canvases, the pools and the start-up tables.
class UIControl : public engine::Component {
public:
    static UIControl* selfInstance;

    // The steps of start-up that belong to screens and loaders built elsewhere; the app binds them, and
    // an unbound one is skipped.
    using GameOpts = std::vector<std::pair<std::string, std::string>>; // the configuration's game options
    struct Links {
        std::function<void()> loadStep1; // GameMap::loadStep1
        std::function<void()> loadStep2; // GameMap::loadStep2, which starts the level loader
    } links;
    std::string testProductId;                // the store's test product, from the settings
    static inline std::string attributionKey; // the attribution service's developer key, from the settings
    platform::Attribution* attribution = nullptr; // started by Init
    // Takes the hosts and keys of start-up from the game's settings file.
    void ApplySettings(const platform::Settings& settings);
    // The order book's lifetime spend, for the first start's analytics.
    static inline std::function<double()> lifetimeSpend;

    UIControl();
    ~UIControl() override;

    // Screens, each placed once in the scene.
    UILevel* uILevel = nullptr;
    VelmorSDK::UIRate* uIRate = nullptr;
    UIloading* uIloading = nullptr;
    UIHome* uIHome = nullptr;
    UIDailyRewards* uIDailyRewards = nullptr;
    UIOptions* uIOptions = nullptr;
    UITop* uITop = nullptr;
    UIShop* uIShop = nullptr;
    UIGame* uIGame = nullptr;
    UITheme* uITheme = nullptr;
    UICoinEff* uICoinEff = nullptr;
    UIFreeCoins* uIFreeCoins = nullptr;
    class uIPayResult* uIPayResult = nullptr;
    UITips* uITips = nullptr;
    UIExtraWords* uIExtraWords = nullptr;
    UIGameGuide* uIGameGuide = nullptr;
    UIGiftNewhand* uIGiftNewhand = nullptr;
    UIGiftVideoCoin* uIGiftVideoCoin = nullptr;
    UINet* uINet = nullptr;
    UIDictionary* uIDictionary = nullptr;
    UIAcademicTitle* uIAcademicTitle = nullptr;
    UITipsBanner* uITipsBanner = nullptr;
    UIPiggyBank* uIPiggyBank = nullptr;
    UIProtect* uIProtect = nullptr;
    UICombo* uICombo = nullptr;
    ExistingDBScript* existingDBScript = nullptr;
    UIButterfly* uIButterfly = nullptr;
    UIQuoteGame* uiQuoteGame = nullptr;
    UILevels_Challenge* uILevels_Challenge = nullptr;
    UIQuoteBg* uIQuoteBg = nullptr;
    UIGiftFreeCoins* uIGiftFreeCoins = nullptr;
    ButterflyActivityBase* butterflyActivityBase = nullptr;
    UIBurtterflyMap* uIBurtterflyMap = nullptr;
    class UIActivityNewPupa* UIActivityNewPupa = nullptr;
    UIActivityMapInfo* uIActivityMapInfo = nullptr;
    UIActivityEntry* uIActivityEntry = nullptr;
    UIActivityButterfly_Merge* uIActivityButterfly_Merge = nullptr;
    UIActivity1_Poster* uIActivity1_Poster = nullptr;
    UIRank* uIRank = nullptr;
    UIRankNew* uIRankNew = nullptr;
    UIAvatar* uIAvatar = nullptr;
    UIQuoteTutorial* uIQuoteTutorial = nullptr;
    UIEmail* uIEmail = nullptr;
    UIFBLogin* uIFBLogin = nullptr;
    UIPrompt_Facebook* uIPrompt_Facebook = nullptr;
    UISideBubbleTip* uISideBubbleTip = nullptr;
    UIPVP_Poster* uIPVP_Poster = nullptr;
    UIPVP_Rank* uIPVP_Rank = nullptr;
    UIPVP_PostEnd* uIPVP_PostEnd = nullptr;
    UIPVP_Reawards* uIPVP_Reawards = nullptr;
    UIDeleteConfirm* uIDeleteConfirm = nullptr;
    UIDeleteConfirmYES* uIDeleteConfirmYes = nullptr;
    UIDeleteConfirmDeleteData* uIDeleteConfirmDeleteData = nullptr;
    UIToolsInfiniteFireTimer* uIToolsInfiniteFireTimer = nullptr;
    UICrossTip_Poster* uICrossTip_Poster = nullptr;
    UIFllowFaceBook* uIFllowFaceBook = nullptr;
    UISaleing* uISaleing = nullptr;

    // Scene objects and tables.
    std::vector<const engine::Texture*> avatarIcons;
    // The groups of the three switched canvases: alpha, and whether their elements take touches.
    engine::CanvasGroup* uiCanvas = nullptr;
    engine::CanvasGroup* quoteCanvas = nullptr;
    engine::CanvasGroup* activityCanvas = nullptr;
    engine::NodeHandle bgCanvas;
    engine::NodeHandle homeBgRect;
    engine::NodeHandle Guide;
    GameMap* gameMap = nullptr;
    QuoteLevelStore* quoteLevels = nullptr; // the quote levels, as read at start-up
    QuoteWordPool* QuotePool = nullptr;     // the quote mode's pieces
    engine::NodeHandle blockPool, letterPool, flyTextPool, coinPool;
    std::string block, gameLetter, flyText, coin; // template paths of the pooled objects
    engine::NodeHandle UIhomeParticale;
    float mLoadingProgress = 0;
    std::vector<std::string> UIStack;
    std::vector<LevelGift> levelGifts;
    int showPopUpIndex = -1;
    std::string useLevelTitie, useLevelSecTitle;
    Colour useLevelColor{1, 1, 1, 1};
    std::string useParticcaleName, useImagePath, useImageNextPath;
    Colour useCircleColor{1, 1, 1, 1}, useGreetingColorLeft{1, 1, 1, 1}, useGreetingColorRight{1, 1, 1, 1},
        useTextColor{1, 1, 1, 1}, useTipsBannerColor{1, 1, 1, 1};
    static inline float cameraLength = 0, cameraLengthWidth = 0;
    bool inDownloadComplete = false;
    int readversion = 0;
    int ABTEXt = 1;
    std::vector<const engine::Texture*> levelTitle, levelFont, levelFontLine;
    std::vector<PrefabsParticale> prefabsParticales;
    const engine::Texture* leveTitleBg = nullptr;
    const engine::Texture* levelTitleFont = nullptr;
    const engine::Texture* levelTitleFontLine = nullptr;
    bool isButterflyMode = false;
    std::vector<std::string> kindsOfName;
    struct NamedPicture {
        std::string name;
        // Loaded when first asked for: fifty thumbnails up front would stall a frame and hold memory.
        mutable const engine::Texture* picture = nullptr;
    };
    std::vector<NamedPicture> Sprites; // the theme thumbnails
    std::vector<std::vector<LeadBoardData>> leadBoardDatas_all;
    bool isCountryDataDown = false;

    // Name stack and back key.
    // A screen shown again while open keeps one entry, moved to the top.
    void PushStack(std::string_view name);
    // Removes the first entry of that name; nothing when absent.
    void PopStack(std::string_view name);
    bool InStack(std::string_view name) const;
    // Acts on the top name by the fixed table; run in the frame in which the back key went down.
    void OnBackKey();
    void update(float dt) override;

    // Canvases.
    void openUICanves();
    void openQuoteCanvas();
    void openActivityCanvas();

    // Pools: the first `amount` children of each holder, topped up first when short.
    // Nothing is moved: callers re-parent what they take and give it back under the holder.
    void InitPool(int amountBlcok, int amountText, int amountFly, int amountCoin);
    // Cells and letters top up one more than missing.
    template <class T = Block> std::vector<T*> getBlockPool(int amount) {
        return componentsOf<T>(poolNodes(blockPool, block, amount, 1));
    }
    template <class T = GameLetter> std::vector<T*> getLetterPool(int amount) {
        return componentsOf<T>(poolNodes(letterPool, gameLetter, amount, 1));
    }
    template <class T = FlyText> std::vector<T*> getFlyTextPool(int amount) {
        return componentsOf<T>(poolNodes(flyTextPool, flyText, amount, 0));
    }
    std::vector<engine::Node*> getCoinPool(int amount) { return poolNodes(coinPool, coin, amount, 0); }

    // Start-up tables and utilities.
    void readBox(std::string_view giftTable);
    // The whole placement file at once; false, with nothing added, when it is not a list of placements.
    bool readPrefabsParticale(std::string_view json);
    static LevelGift ParseGiftRow(std::string_view line);
    int returnUserTitleName(int brilliances);
    // The titles' brilliance bands: how many, and the lower bound of each (0 out of range).
    static int TitleCount();
    static int TitleBrilliance(int index);
    void certainTileSprite(int index);
    static std::string GetCountryNameWithISOCode(std::string_view code, std::string_view defaultLocation);
    static Colour returnColor(std::string_view hex);
    static std::string returnTimeFormat(double startSeconds, double endSeconds);
    static int GetMinofList(const std::vector<int>& list);
    void MonthAccumCheck();
    void GetMyLocation();
    static int returnPupaType(int extra);
    static int returnNum(int id, int activityCollect);
    bool isNewDay() const;
    // The between-levels interstitial: counted and requested unless ads are removed; returns at once.
    void ShowAds(std::function<void()> cb);
    void ShowBanner();
    // "purchase_success": the result, after the piggy bank has closed when it is open.
    void ShowPayResult(const std::string& orderId);
    // "purchase_fail": the store message.
    void showConnect();
    void InitLeadboardDataList();
    // Starts reading the quote levels into `quoteLevels`, a batch a frame; returns at once.
    void ReadQuoteLevelData();
    void openHomeParticale();
    void closeHomeParticale();
    const engine::Texture* GetGameThemeSmallImg(std::string_view spriteName) const;
    // Every picture under "level_image/UI16", by name; empty (and logged) when the folder cannot be read.
    static std::vector<NamedPicture> GetAllGameBgSprite();
    // The level-regrouping developer tool: the game never starts it, and its writer writes nothing.
    void Reloadlevel0308() {}
    static engine::Routine DoReloadlevel0308(engine::NodeHandle self);

    // Start-up.
    void awake() override;
    void onDestroy() override;
    void Init();
    static engine::Routine Loading(engine::NodeHandle self);
    // Loading step 1: on a tall screen the screens' roots start lower; on a tablet the wider canvas.
    void LayoutForScreen();
    void LayoutForTablet();
    // The roots of the screens a tall screen lowers, each once, those in this game only.
    std::vector<engine::Node*> TallScreenRoots() const;
    void GetConfigReady();
    // Logs the game options, keeps none of them, and saves the profile.
    void OnAdConfigReady(const GameOpts& gameOpts);
    std::pair<int, int> screenSize{1080, 1920}; // the window in pixels

    // Screen shape tests.
    static bool IsIphoneX(int width, int height);
    static bool IsPad(int width, int height);

private:
    std::uint64_t purchaseSuccess_ = 0, purchaseFail_ = 0;
    // The first `amount` children of the holder, after adding (missing + extra) copies when short.
    std::vector<engine::Node*> poolNodes(const engine::NodeHandle& holder, const std::string& templatePath,
                                         int amount, int extra);
    void fillPool(const engine::NodeHandle& holder, const std::string& templatePath, int amount);
    template <class T> static std::vector<T*> componentsOf(const std::vector<engine::Node*>& nodes) {
        std::vector<T*> out;
        out.reserve(nodes.size());
        for (auto* n : nodes)
            out.push_back(n->template get<T>());
        return out;
    }
};
