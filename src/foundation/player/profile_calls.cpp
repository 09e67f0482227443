/*
 * Passes the profile's requests on to the running game, looking up the controller, screen or
 * manager afresh on each call and stopping quietly when one is null. Screens are reached through
 * control() and board(), and managers through withManager(). remote() differs: it asks for its
 * manager without needing a controller.
 */
#include "foundation/player/profile_calls.h"

#include "board/game_map.h"
#include "board/ui_game.h"
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/ui_rank.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "foundation/app/level_gift.h"
#include "foundation/app/ui_control.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_shop.h"
#include "screens/ui_top.h"

namespace profile_calls {
namespace {

UIControl* control() {
    return UIControl::selfInstance;
}

UIGame* board() {
    UIControl* c = control();
    return c ? c->uIGame : nullptr;
}

bool isOpen(const VelmorGame::UIDialog* dialog) {
    return dialog && dialog->GetDialogActiveSelf();
}

// The managers live in the game's scene: the profile alone asks none of them.
template <class Manager, class Call> void withManager(Call call) {
    // Tested before Instance(), so without a controller the manager is not even looked up.
    if (!control()) return;
    if (Manager* manager = Manager::Instance()) call(*manager);
}

} // namespace

const FirebaseManager& remote() {
    if (const FirebaseManager* manager = FirebaseManager::Instance()) return *manager;
    // Built on first need and kept, so the returned reference stays valid. Call remote() again
    // instead of holding the result, or a manager that appears later goes unseen.
    static const FirebaseManager startValues;
    return startValues;
}

const std::vector<LevelGift>& levelGifts() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<LevelGift> none;
    UIControl* c = control();
    return c ? c->levelGifts : none;
}

int answerCount() {
    UIGame* game = board();
    return game ? game->returnAnswerCount() : 0;
}

std::optional<std::pair<int, int>> pageOfLevel(int level) {
    UIControl* c = control();
    // Past the last level the place stays on the last one: a chapter table read from the start would
    // put the level select back on its first section, with every later one locked.
    if (!c || !c->gameMap || !c->gameMap->HasLevel(level)) return std::nullopt;
    const glm::vec2 page = c->gameMap->certaninPage(level);
    return std::pair{static_cast<int>(page.x), static_cast<int>(page.y)};
}

void showLevelGift(int icon, const std::string& text, bool coinIcon) {
    if (UIGame* game = board()) game->showLevelGift(icon, text, coinIcon);
}

void refreshTopBar() {
    if (UIControl* c = control(); c && c->uITop) c->uITop->UpdateMoney();
}

// An open shop wins over the purchase result, whatever offer says. With the shop closed and offer
// false, nothing is armed.
void refreshToolsOnClose(bool offer) {
    UIControl* c = control();
    if (!c || !isOpen(c->uIGame)) return;
    VelmorGame::UIDialog* dialog = nullptr;
    if (isOpen(c->uIShop))
        dialog = c->uIShop;
    else if (offer)
        dialog = c->uIPayResult;
    if (!dialog) return;
    // The board is looked up again at closing time, as it may be gone by then. The callback clears
    // itself so that it runs once, and does so last because the reset can destroy the lambda and
    // its captured pointer.
    dialog->afterCloseCallback = [dialog] {
        if (UIGame* game = board()) game->InitBtn();
        dialog->afterCloseCallback = nullptr;
    };
}

void addContestPoints(int points) {
    withManager<VidizOviRobotManager>([points](VidizOviRobotManager& m) { m.AddPlayerPoints(points); });
}

void initContestRobots() {
    withManager<VidizOviRobotManager>([](VidizOviRobotManager& m) { m.InitRobot(); });
}

void clearLastContest() {
    withManager<VidizOviRobotManager>([](VidizOviRobotManager& m) { m.CLearLastActivity(); });
}

void uploadMetaData() {
    withManager<FirebaseStorageManager>([](FirebaseStorageManager& m) { m.ForceStoreUserMetaData(); });
}

void refreshMonthRank() {
    if (UIControl* c = control(); c && c->uIRank) c->uIRank->RefreshMonthRank();
}

} // namespace profile_calls
