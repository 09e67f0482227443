/*
 * Runs the screen over one butterfly place, from opening it to handing control back to home or the
 * board. OpenPlace binds the screen to a place through Init and then shows it; BeforeShow puts it
 * on the dialog stack and may open a hatch, and AfterClose takes it off again. The place index
 * chosen in Init decides which tree level, butterfly list and scene the other methods use. Player
 * data comes from GameUser, while the screen keeps its own copy of the tree levels, so it can
 * notice that a tree has grown and play the growth once.
 */
#include "meta/ui_butterfly.h"

#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "foundation/player/profile_events.h"
#include "meta/butterfly/tree_base.h"
#include "meta/butterfly_entry.h"
#include "meta/ui_activity_entry.h"
#include "meta/ui_activity_map_info.h"
#include "meta/ui_activity_new_pupa.h"
#include "meta/ui_burtterfly_map.h"
#include "screens/ui_home.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// The outline colours the rim of the title's ground, not the letters.
struct SceneTitle {
    const char* title;
    engine::Color outline;
};
constexpr std::array<SceneTitle, UIButterfly::kPlaces> kTitles{{
    {"SHANGRILA", {0.11f, 0.34f, 0.03f, 1}},
    {"VANGORN FOREST", {0.54f, 0.23f, 0.47f, 1}},
    {"STAR RUNELAND", {0, 0.39f, 0.39f, 1}},
    {"Purple Garden", {0, 0.39f, 0.39f, 1}},
}};
// The title's ground, one per place.
constexpr std::array<engine::Color, UIButterfly::kPlaces> titleBkbList{
    {engine::Color::rgb(0x4fae3a), engine::Color::rgb(0x2f8f6f), engine::Color::rgb(0xff7fa8),
     engine::Color::rgb(0x7d6bf0)}};

// Timing of an animated growth: the bar waits 1 s, fills for 0.68 s, then the tree changes, and
// the bar empties 1 s after that, about 2.7 s after the start.
constexpr float kTreeBarSeconds = 0.68f;
constexpr float kTreeBarDelay = 1;
constexpr float kGrowWait = 1;

GameUser& user() {
    return GameUser::Instance();
}

UIGame* boardScreen() {
    auto* control = UIControl::selfInstance;
    return control ? control->uIGame : nullptr;
}

// Tells whether the player came from a level or from home, which decides where play leads.
bool boardActive() {
    auto* game = boardScreen();
    return game && game->node().activeInHierarchy();
}

UIHome* homeScreen() {
    auto* control = UIControl::selfInstance;
    return control ? control->uIHome : nullptr;
}

// Both ways into the event, home's and the victory card's, count what this screen has changed.
void refreshEntries() {
    auto* screen = homeScreen();
    auto* widget = screen && screen->butterflyObj ? screen->butterflyObj->get<Butterfly>() : nullptr;
    if (widget) widget->homeRefresh();
    UIGame* board = boardScreen();
    if (Butterfly* card = board ? board->victoryButterflyWidget() : nullptr) card->refresh();
}

TreeBase* sceneOf(int place) {
    auto* control = UIControl::selfInstance;
    auto* scenes = control ? control->butterflyActivityBase : nullptr;
    return scenes ? scenes->GetSceneById(place) : nullptr;
}

} // namespace

std::string UIButterfly::countdown(const platform::DateTime& end, const platform::DateTime& now) {
    // After the event the clock stays at zero.
    const auto left = std::max<std::int64_t>(0, (end - now).totalMillis() / 1000);
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

float UIButterfly::treeFill(int level, int added) {
    // A full grown tree has no next stage. Returning here also keeps the level from indexing past
    // the seven thresholds.
    if (level >= kTopTreeLevel) return 0;
    level = std::max(level, 0);
    const int top = tempTree[static_cast<std::size_t>(level)];
    const int low = level == 0 ? 0 : tempTree[static_cast<std::size_t>(level - 1)];
    // One more than the threshold is what makes the tree grow, so that count fills the bar and
    // anything above it is cut off. At level 1 the thresholds are 4 and 9: 7 butterflies give (7 -
    // 4) / 6 = 0.5, and 10 or more give 1.
    const int count = std::min(added, top + 1);
    return static_cast<float>(count - low) / static_cast<float>(top - low + 1);
}

int& UIButterfly::storedLevel(int place) {
    // The order is the place index and must stay the same as the argument order of updateTreeData.
    // An index outside 0 to 3 is clamped to the nearest place.
    std::array<int*, kPlaces> levels{&avataTree, &forestTree, &gardenTree, &purpleGardenTree};
    return *levels[static_cast<std::size_t>(std::clamp(place, 0, kPlaces - 1))];
}

float UIButterfly::treeBarFill() const {
    return treeImg ? treeImg->fillAmount : 0;
}

void UIButterfly::setTreeFill(float fill) {
    if (treeImg) treeImg->fillAmount = fill;
}

void UIButterfly::Init(int index) {
    activityIndex = index;
    if (index >= 0 && index < kPlaces) {
        const auto& t = kTitles[static_cast<std::size_t>(index)];
        if (titleText) titleText->setText(t.title);
        if (titleBkg) {
            titleBkg->color = titleBkbList[static_cast<std::size_t>(index)];
            titleBkg->outlineColor = t.outline;
        }
    }
    auto& u = user();
    // The timer, pupa bar and play button belong only to the place whose event is running; any
    // other place opens as a view of its tree.
    const bool eventScene = u.checkButterflyEvent() && index == u.butterActicity;
    countTime = eventScene;
    for (auto* part : {btnStar ? &btnStar->node() : nullptr, timeTrans, barGroup})
        if (part) part->setActive(eventScene);
    // Pictures are indexed by type, so at most one is on, and a type without a picture shows none.
    const int type = UIControl::returnPupaType(u.ActivityCollectButterfly);
    for (std::size_t i = 0; i < pupas.size(); ++i)
        pupas[i]->setActive(static_cast<int>(i) == type);
    refreshBar();
    EndDay = u.activityEndTime;
    // The event's place keeps its book and explanation between runs of the event.
    for (auto* button : {btnButterflyMap, btnTreeLevel})
        if (button) button->node().setActive(index == u.butterActicity);
    // Drawn at once, without the tween: opening a place must not set off the growth sequence.
    refreshTreeBar(false);
}

void UIButterfly::refreshBar() {
    if (!barRect) return;
    const auto& u = user();
    // 5 of 20 pupae give a quarter, 212.5 of the 850 width. The cap keeps the bar inside its well
    // when more than 20 are waiting.
    const float share = std::min(1.0f, static_cast<float>(u.InActivityCollectPupa) / kPupaePerButterfly);
    barRect->rect.sizeDelta = {activityIndex == u.butterActicity ? barSize * share : 0, kBarHeight};
}

void UIButterfly::updateTreeData(int a1, int a, int g1, int p1, bool isFirst) {
    avataTree = a1;
    forestTree = a;
    gardenTree = g1;
    purpleGardenTree = p1;
    // The redraw is optional because after a growth the bar must stay full for a moment, while a
    // redraw would jump straight to the share of the new level.
    if (isFirst) refreshTreeBar(false);
}

void UIButterfly::refreshTreeBar(bool ani) {
    const int level = storedLevel(activityIndex);
    const int added = user().placeButterflies(activityIndex).added;
    if (level < kTopTreeLevel) {
        target = tempTree[static_cast<std::size_t>(level)];
        now = std::min(added, target + 1);
    }
    // Still computed with the level this screen remembers, not the player's new one, so a bar that
    // has just earned a stage runs to full before the tree grows.
    const float fill = treeFill(level, added);
    if (!ani || !treeImg) {
        setTreeFill(fill);
        return;
    }
    engine::tween::value(node(), treeImg->fillAmount, fill, kTreeBarSeconds,
                         [this](float f) { setTreeFill(f); })
        .setDelay(kTreeBarDelay)
        .setEase(engine::Ease::InCubic)
        .onComplete([this, self = node().handle()] {
            if (self) grwoTreeBar();
        });
}

void UIButterfly::grwoTreeBar() {
    const int grown = user().placeButterflies(activityIndex).treeLevel;
    // Nothing to play when the remembered level has caught up. This also keeps a growth from being
    // repeated by the next animated refresh.
    if (storedLevel(activityIndex) >= grown) return;
    if (auto* tree = sceneOf(user().butterActicity)) tree->UpLevelTree(grown);
    engine::tween::delayedCall(node(), kGrowWait, [this, self = node().handle()] {
        if (self) setTreeFill(0);
    });
    auto& u = user();
    // Taking over the new levels closes the growth; false leaves the full bar alone until the
    // delayed call empties it.
    updateTreeData(u.TreeLevel, u.forestTreelevel, u.gardenTreeLevel, u.purpleGardenTreeLevel, false);
}

void UIButterfly::checkNewEvent() {
    auto& u = user();
    auto* control = UIControl::selfInstance;
    // Only a butterfly already earned, counted in ActivityCollectButterfly, opens the hatch.
    if (u.ActivityCollectButterfly <= 0 || !control || !control->UIActivityNewPupa) return;
    u.getAvataNewButter();
    // The id is read after getAvataNewButter has run, and the hatch gets it before it is shown.
    control->UIActivityNewPupa->Init(u.waitforUnlockButterId);
    control->UIActivityNewPupa->Show(true);
}

void UIButterfly::BeforeShow() {
    auto& u = user();
    // The level is padded to six digits: 42 is sent as n000042.
    profile_events::taEvent("inside_activity", {{"game_id", fmt::format("n{:06}", u.levelProcress)}});
    // The screen's name goes first: a hatch opened now runs its own BeforeShow at once and sits above it.
    if (auto* control = UIControl::selfInstance) control->PushStack(kStackName);
    if (activityIndex == u.butterActicity) checkNewEvent();
    if (auto* music = VelmorGame::GameMusic::instance) music->playButterflyBGM();
}

void UIButterfly::update(float) {
    // The clock is read anew on each update instead of adding up frame times, so pauses cannot
    // make the countdown drift.
    if (countTime && timeText) timeText->setText(countdown(EndDay, platform::Clock::current().now()));
}

void UIButterfly::btnBackClick() {
    VelmorGame::playClick();
    if (auto* music = VelmorGame::GameMusic::instance) music->backToGame();
    Close(true);
    if (auto* game = boardScreen()) game->ButterflyBackToContiue();
}

void UIButterfly::AfterClose() {
    if (auto* tree = sceneOf(activityIndex)) tree->HideTree();
    if (auto* control = UIControl::selfInstance) {
        control->openUICanves();
        // Has to be the same name that BeforeShow pushed, or the entry would stay on the stack.
        control->PopStack(kStackName);
    }
    refreshEntries();
}

void UIButterfly::btnMapClick() {
    VelmorGame::playClick();
    auto* control = UIControl::selfInstance;
    if (!control || !control->uIBurtterflyMap) return;
    control->uIBurtterflyMap->Show(true);
    const auto place = user().placeButterflies(activityIndex);
    control->uIBurtterflyMap->InitList(static_cast<int>(place.ids.size()), place.ids, place.kinds,
                                       place.levels, place.names);
}

void UIButterfly::OpenPlace(int place) {
    auto* control = UIControl::selfInstance;
    if (!control || !control->uIButterfly) return;
    control->openActivityCanvas();
    // Init goes before Show, since BeforeShow compares activityIndex with the event's place to
    // decide on hatching.
    control->uIButterfly->Init(place);
    control->uIButterfly->Show(true);
    if (auto* scenes = control->butterflyActivityBase) {
        scenes->SetCurScene(place);
        scenes->ShowCurScene();
    }
}

void UIButterfly::btnTreeInfoClick() {
    VelmorGame::playClick();
    if (auto* control = UIControl::selfInstance; control && control->uIActivityMapInfo)
        control->uIActivityMapInfo->Show(true);
}

void UIButterfly::starNextClick() {
    VelmorGame::playClick();
    if (auto* music = VelmorGame::GameMusic::instance) music->PlayMusic(true);
    if (boardActive()) {
        // The next step is stored before Close and clears itself when it runs, so a later close
        // with the back button does not start a level again.
        beforeCloseCallback = [this] {
            beforeCloseCallback = nullptr;
            if (auto* game = boardScreen()) game->btnNextClick();
        };
    } else {
        auto* control = UIControl::selfInstance;
        // Coming from home, the event page may still be open and is closed too, so that it does
        // not stay in the way of the level.
        if (auto* page = control ? control->uIActivityEntry : nullptr; page && page->GetDialogActiveSelf())
            page->Close(true);
        beforeCloseCallback = [this] {
            beforeCloseCallback = nullptr;
            if (auto* screen = homeScreen()) screen->activityToStar();
        };
    }
    Close(true);
}
