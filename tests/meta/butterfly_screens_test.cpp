/*
 * Plays the butterfly event through its screens: hatching, merging, tree growth, the widgets at
 * home and on the victory card, and the book of kinds. The fixture puts the places and the screens
 * under one UIControl, which the static selfInstance points to. Profile and tree are separate
 * records of the same butterflies, so own() writes the profile and fills place 0 from it, open()
 * shows the event, and tests compare the two afterwards. Buttons are pressed by calling their
 * handlers, and frames() then lets the animations run.
 */
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/trigger.h"
#include "foundation/app/ui_control.h"
#include "foundation/profile_fixture.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/butterfly_art.h"
#include "meta/butterfly/tree_base.h"
#include "meta/butterfly_entry.h"
#include "meta/pupa.h"
#include "meta/ui_activity_butterfly_merge.h"
#include "meta/ui_activity_map_info.h"
#include "meta/ui_activity_new_pupa.h"
#include "meta/ui_burtterfly_map.h"
#include "meta/ui_butterfly.h"
#include "screens/ui_home.h"
#include "screens/ui_tips.h"

#include <algorithm>

namespace {

// The event's screens over the four places, on a Tuesday of a run with the given butterflies.
class ButterflyScreens : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        platform::Random::install(&random);
        setNow(2027, 1, 5, 12);
        auto& u = user();
        u.levelProcress = 80;
        u.NewActivitySaveDay = {7, 6}; // this run has begun
        engine::Camera::setScreen(kScreen);

        engine::Node& holder = scene.create("Control");
        holder.setActive(false);
        control = &holder.add<UIControl>();
        scene.routines().stopAll(holder); // the screens are driven by hand here
        // The static pointer has to lead to this scene's control. TearDown clears it, because the
        // control is destroyed along with the fixture's scene.
        UIControl::selfInstance = control;
        auto& places = scene.create("Places").add<ButterflyActivityBase>();
        engine::Node& eye = scene.create("newbornCamera");
        eye.localPosition = {0, 0, 100};
        eye.add<engine::Camera>().orthographicSize = 40;
        // The places are added in order, so a place's number is also its position in
        // activitiesScenes. They share one interface camera for their newborn butterflies.
        for (int p = 0; p < butterfly_art::kPlaces; ++p) {
            TreeBase& tree = butterfly_art::BuildPlace(places.node(), p);
            tree.interfaceCamera = &eye;
            places.activitiesScenes.push_back(&tree);
        }
        control->butterflyActivityBase = &places;

        engine::Node& canvasNode = scene.create("activityCanvas");
        canvasNode.add<engine::Canvas>().resize(kScreen);
        control->uIButterfly = screen = &UIButterfly::Build(canvasNode);
        control->uIBurtterflyMap = book = &UIBurtterflyMap::Build(canvasNode);
        control->uIActivityMapInfo = &UIActivityMapInfo::Build(canvasNode);
        control->UIActivityNewPupa = hatch = &UIActivityNewPupa::Build(canvasNode);
        control->uIActivityButterfly_Merge = merge = &UIActivityButterfly_Merge::Build(canvasNode);
    }
    void TearDown() override {
        UIControl::selfInstance = nullptr;
        platform::Random::install(nullptr);
        ProfileTest::TearDown();
    }

    // Place 0 holds these butterflies (ids from 0) and `added` were ever added there.
    void own(std::vector<int> kinds, std::vector<int> levels, int added) {
        // Kinds and levels must have the same length, since the profile keeps a butterfly as one
        // entry at the same index of several lists.
        auto& u = user();
        u.butterflyKind = kinds;
        u.butterflyLevel = levels;
        u.butterflyId.clear();
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i)
            u.butterflyId.push_back(i);
        u.butterflyName.assign(kinds.size(), "");
        // This number is both the count ever added and the id of the next hatch. It may exceed the
        // butterflies owned, because merging uses some up.
        u.nextButterId = added;
        // The tree level is brought up to date after the count is set and before InitTree reads
        // it; otherwise the tree would open at the stage of an earlier count.
        u.checkTreeLevel();
        tree().InitTree(u.TreeLevel, static_cast<int>(kinds.size()), u.butterflyId, kinds, levels,
                        u.butterflyName);
        // Half a second is about thirty frames, which lets a handful of butterflies arrive at one
        // a frame.
        frames(0.5f);
    }
    // Opens the event's place as the home button does.
    void open() {
        // The canvas is opened before the screen on it, and the place is chosen before it is
        // shown. The second of frames at the end gives a waiting butterfly time to bring up the
        // hatch dialog.
        control->openActivityCanvas();
        screen->Init(user().butterActicity);
        screen->Show(true);
        control->butterflyActivityBase->SetCurScene(user().butterActicity);
        control->butterflyActivityBase->ShowCurScene();
        frames(1);
    }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f)
            scene.step(1 / 60.0f);
    }
    TreeBase& tree() { return *control->butterflyActivityBase->GetSceneById(0); }
    // The ids on the place's current stage, sorted.
    std::vector<int> onTree() {
        std::vector<int> ids;
        for (auto* b : tree()._currentTree->butterFlies)
            ids.push_back(b->selfId);
        // Tree and profile need not list butterflies in the same order, so both lists are sorted
        // before a test compares them.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::vector<int> inProfile() {
        // The ids are copied, so sorting them leaves the profile's parallel lists in step.
        auto ids = user().butterflyId;
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    bool shown(const VelmorGame::UIDialog& d) const { return d.node().activeSelf(); }
    static std::string text(const engine::Text* t) { return t ? t->text() : ""; }

    static constexpr glm::ivec2 kScreen{540, 960};
    platform::Random random{3};
    engine::Scene scene;
    engine::Triggers triggers{scene};
    UIControl* control = nullptr;
    UIButterfly* screen = nullptr;
    UIBurtterflyMap* book = nullptr;
    UIActivityNewPupa* hatch = nullptr;
    UIActivityButterfly_Merge* merge = nullptr;
};

TEST_F(ButterflyScreens, AHatchWithoutMergeFliesInWithItsRealIdThenTheNextOneHatches) {
    own({}, {}, 6); // a sixth butterfly draws from kinds 0 to 2; none is owned, so nothing merges
    user().ActivityCollectButterfly = 2;
    open();
    ASSERT_TRUE(shown(*hatch));
    EXPECT_EQ(control->UIStack.back(), "UIActivityNewPupa") << "the back key does nothing on a hatch";
    hatch->btnHatchClick();
    hatch->btnHatchClick(); // a second tap changes nothing
    // The waiting count drops at the press, before any frame has run, and by one only although the
    // button was pressed twice.
    EXPECT_EQ(user().ActivityCollectButterfly, 1);
    frames(1.2f);
    // A little over a second after the press the newborn exists and already has its profile id, 6.
    // It is still on the interface layer and has yet to join the tree.
    ASSERT_NE(tree()._currentTree->newOne, nullptr);
    EXPECT_EQ(tree()._currentTree->newOne->selfId, 6);
    EXPECT_EQ(tree()._currentTree->newOne->node().layer, ButterFly3d::kInterfaceLayer);
    frames(3);
    // By now the newborn has flown to its perch, so the tree lists the same ids as the profile.
    EXPECT_EQ(onTree(), inProfile());
    EXPECT_TRUE(shown(*hatch)) << "the second waiting butterfly hatches next";
    EXPECT_TRUE(hatch->canClick);
    EXPECT_FALSE(shown(*merge));
}

TEST_F(ButterflyScreens, APressInTheFrameTheHatchOpensStillHatches) {
    own({}, {}, 6);
    user().ActivityCollectButterfly = 1;
    // No frame runs between opening and pressing, so the press comes before any opening animation
    // has advanced.
    hatch->Init(0);
    hatch->Show(true);
    hatch->btnHatchClick();
    frames(4);
    EXPECT_FALSE(shown(*hatch));
    EXPECT_EQ(onTree(), inProfile());
}

TEST_F(ButterflyScreens, ADoubleMergeShowsMediumThenLargeAndTheTreeMatchesTheProfile) {
    // Kinds 0 to 2 each owned small and medium: whichever hatches merges twice.
    own({0, 1, 2, 0, 1, 2}, {0, 0, 0, 1, 1, 1}, 6);
    user().ActivityCollectButterfly = 1;
    open();
    hatch->btnHatchClick();
    // The kind is drawn at random from three, so the test reads it back. Both merges are already
    // planned at the press: the new small one and the owned small one make a medium, which makes a
    // large with the owned medium.
    const int kind = hatch->NewButter.kind;
    EXPECT_EQ(hatch->NewButter.mergeCount.size(), 2u);
    frames(4.5f);
    ASSERT_TRUE(shown(*merge));
    // Dropping the four characters of "Two " leaves the kind's name for the checks below; the next
    // line confirms that the text did begin that way.
    const std::string name = text(merge->mergeText).substr(4);
    EXPECT_EQ(text(merge->mergeText), "Two " + name);
    EXPECT_EQ(text(merge->levelInfo), "medium " + name);
    const auto place = static_cast<std::size_t>(user().butterActicity);
    // Shape, accent and body tint are looked up by place and kind, so a dialog that drew another
    // kind or another place's pictures would fail here.
    EXPECT_EQ(merge->butterfly2_1->shape->sprite(),
              butterfly_picture::WingOf(static_cast<int>(place), kind).shape);
    EXPECT_EQ(merge->butterfly1_0->pattern->color,
              butterfly_picture::WingOf(static_cast<int>(place), kind).accent);
    EXPECT_EQ(merge->butterflyBody_2->color, butterfly_picture::BodyOf(static_cast<int>(place), kind).tint);
    merge->btnMergerClick();
    frames(1.2f);
    // Between the steps the merged butterfly carries a temporary id. The last loop of the test
    // makes sure that none keeps it once the merging is over.
    EXPECT_EQ(tree()._currentTree->newOne->selfId, ButterFly3d::kMergeTemporaryId);
    frames(3);
    ASSERT_TRUE(shown(*merge)) << "the second step";
    EXPECT_EQ(text(merge->levelInfo), "large " + name);
    merge->btnMergerClick();
    frames(4.5f);
    EXPECT_FALSE(shown(*merge));
    EXPECT_EQ(onTree(), inProfile());
    const auto& u = user();
    // The position is searched for because merging removes entries and shifts the indices. Level 2
    // is large, the result of the second step.
    const auto at = std::find(u.butterflyKind.begin(), u.butterflyKind.end(), kind) - u.butterflyKind.begin();
    EXPECT_EQ(u.butterflyLevel[static_cast<std::size_t>(at)], 2);
    for (auto* b : tree()._currentTree->butterFlies)
        EXPECT_NE(b->selfId, ButterFly3d::kMergeTemporaryId);
}

TEST_F(ButterflyScreens, TheTreeGrowsWhenAHatchPassesItsThresholdAndKeepsEveryButterfly) {
    own({0, 1, 2, 0}, {0, 0, 0, 0}, 4); // level 0, one short of level 1; kinds 3 to 5 come next
    user().ActivityCollectButterfly = 1;
    open();
    EXPECT_FLOAT_EQ(screen->treeBarFill(), 4.0f / 5);
    hatch->btnHatchClick();
    // Eight seconds cover the hatch, the flight to the tree and the growth to the next stage.
    frames(8);
    EXPECT_EQ(user().TreeLevel, 1);
    EXPECT_EQ(tree()._currentTree, tree().tree3Ds[1]);
    EXPECT_EQ(screen->avataTree, 1);
    EXPECT_EQ(onTree(), inProfile());
    // Being in the new stage's list is not enough: each butterfly must also point to that stage,
    // or it would go on using the old one.
    for (auto* b : tree()._currentTree->butterFlies)
        EXPECT_EQ(b->stage, tree().tree3Ds[1]);
}

TEST_F(ButterflyScreens, AnotherPlaceThanTheEventsShowsNoEventParts) {
    own({0}, {0}, 1);
    // One butterfly is waiting, so the hatch dialog would have a reason to open; it stays closed
    // because the screen shows place 2.
    user().ActivityCollectButterfly = 1;
    screen->Init(2);
    screen->Show(true);
    frames(1);
    EXPECT_EQ(text(screen->titleText), "STAR RUNELAND");
    for (auto* part : {&screen->btnStar->node(), screen->timeTrans, screen->barGroup,
                       &screen->btnButterflyMap->node(), &screen->btnTreeLevel->node()})
        EXPECT_FALSE(part->activeSelf()) << part->name();
    EXPECT_FALSE(shown(*hatch));
    EXPECT_EQ(control->UIStack.back(), "UIButterfly");
}

TEST_F(ButterflyScreens, ThePupaBarFollowsTheRunsPupae) {
    own({}, {}, 0);
    user().InActivityCollectPupa = 19;
    screen->Init(0);
    // With 19 of 20 pupae the bar is 0.95 of its full width of 850, which is 807.5.
    EXPECT_FLOAT_EQ(screen->barRect->rect.sizeDelta.x, 807.5f);
    // The twentieth pupa completes the bar: one butterfly now waits to hatch and the count starts
    // again at zero.
    user().addActivityPupa(1);
    screen->Init(0);
    EXPECT_EQ(user().ActivityCollectButterfly, 1);
    EXPECT_FLOAT_EQ(screen->barRect->rect.sizeDelta.x, 0);
}

TEST(ButterflyScreen, TreeBarFillsTowardsTheNextStageAndIsEmptyAtTheTop) {
    struct Case {
        int level, added;
        float fill;
    };
    // Level 0 needs five butterflies, so three fill 3/5 and five fill it all. The same five read
    // as 1/6 at level 1, which has a step of its own, and level 7 has no next stage to fill
    // towards.
    for (const Case c :
         {Case{0, 3, 3.0f / 5}, Case{0, 5, 1}, Case{1, 5, 1.0f / 6}, Case{6, 60, 1}, Case{7, 80, 0}})
        EXPECT_FLOAT_EQ(UIButterfly::treeFill(c.level, c.added), c.fill) << c.level << " " << c.added;
}

TEST(ButterflyScreen, CountdownsStopAtZeroAfterTheEvent) {
    const auto end = platform::DateTime::of(2027, 1, 7);
    struct Case {
        platform::DateTime now;
        const char *clock, *widget;
    };
    // One second past noon on the 5th leaves 35:59:59 until midnight at the start of the 7th, with
    // the days counted as hours. The widget drops the seconds, so half a minute reads as 0 h 0 m,
    // and a time after the end gives zeros.
    for (const Case& c : {Case{platform::DateTime::of(2027, 1, 5, 12, 0, 1), "35:59:59", "35 h 59 m"},
                          Case{platform::DateTime::of(2027, 1, 6, 23, 59, 30), "00:00:30", "0 h 0 m"},
                          Case{platform::DateTime::of(2027, 1, 7, 3), "00:00:00", "0 h 0 m"}}) {
        EXPECT_EQ(UIButterfly::countdown(end, c.now), c.clock);
        EXPECT_EQ(Butterfly::timeLeft(end, c.now), c.widget);
    }
}

TEST_F(ButterflyScreens, TheWidgetsBarShowsASliverWhenEmptyExceptAtItsFirstRefresh) {
    engine::Node& holder = scene.create("butterflyObj", &screen->node());
    auto& button = holder.add<engine::Button>();
    Butterfly& widget = Butterfly::Build(holder, button);
    // Half full is a value no refresh here should leave, so the checks can tell a refresh that
    // wrote the bar from one that did nothing.
    widget.fiilAmoutBkg->fillAmount = 0.5f;
    widget.refresh();
    EXPECT_FLOAT_EQ(widget.fiilAmoutBkg->fillAmount, 0);
    widget.refresh();
    EXPECT_FLOAT_EQ(widget.fiilAmoutBkg->fillAmount, Butterfly::kLeastFill);
    widget.fiilAmoutBkg->fillAmount = 0.5f;
    // homeRefresh after the first refresh also falls back to the least fill, not to zero.
    widget.homeRefresh();
    EXPECT_FLOAT_EQ(widget.fiilAmoutBkg->fillAmount, Butterfly::kLeastFill);
    user().ActivityCollectButterfly = 3;
    widget.homeRefresh();
    EXPECT_TRUE(widget.Tips->activeSelf());
    EXPECT_EQ(text(widget.TipText), "3");
}

TEST_F(ButterflyScreens, LandingPupaeFillTheWidgetsBarAndACompletedBarStartsAgainWithItsTipOnce) {
    engine::Node& holder = scene.create("butterflyObj");
    auto& button = holder.add<engine::Button>();
    Butterfly& widget = Butterfly::Build(holder, button);
    engine::Node& canvas = scene.create("mainCanvas");
    canvas.add<engine::Canvas>().resize(kScreen);
    UITips& tips = UITips::build(canvas);
    control->uITips = &tips;
    user().InActivityCollectPupa = 5;
    // The bar starts from the five pupae already held, 5/20. The five that land next take it to
    // 10/20, the 0.5 checked after the animation.
    widget.refresh();
    user().addActivityPupa(5);
    widget.fillAmountAni();
    frames(0.6f);
    EXPECT_FLOAT_EQ(widget.fiilAmoutBkg->fillAmount, 0.5f);
    user().addActivityPupa(12); // 22: a butterfly and 2 over
    widget.fillAmountAni();
    frames(0.3f);
    EXPECT_GT(widget.fiilAmoutBkg->fillAmount, 0.5f) << "on its way to full";
    frames(0.5f);
    // Having reached full, the bar starts over and stops at the two pupae left over, 2/20.
    EXPECT_FLOAT_EQ(widget.fiilAmoutBkg->fillAmount, 0.1f);
    EXPECT_TRUE(tips.node().activeSelf());
    EXPECT_EQ(tips.type, UITips::Butterflies);
    // The cleared flag is kept in the profile and holds the tip back the next time.
    EXPECT_FALSE(user().firstGuideToButterUI);
    tips.Close(false);
    // Twenty more on top of the two complete the bar once again, so a second tip would have had
    // its chance.
    user().addActivityPupa(20);
    widget.fillAmountAni();
    frames(1);
    EXPECT_FALSE(tips.node().activeSelf()) << "the tip shows once";
}

TEST_F(ButterflyScreens, PlayStartsTheNextBoardOrPlaysFromHomeAsTheScreenCloses) {
    engine::Node& canvas = scene.create("mainCanvas");
    canvas.add<engine::Canvas>().resize(kScreen);
    control->uIHome = &UIHome::build(canvas);
    UIGame& board = scene.create("UIGame", &canvas).add<UIGame>();
    control->uIGame = &board;
    // The same press is tried with the board open and with it closed. Each round sets NextCanClick
    // and shows home again, so nothing carries over from the round before.
    for (bool boardOpen : {true, false}) {
        board.node().setActive(boardOpen);
        board.NextCanClick = true;
        control->uIHome->Show(false);
        screen->Init(0);
        screen->Show(true);
        frames(1);
        screen->starNextClick();
        frames(1);
        EXPECT_FALSE(shown(*screen));
        // An open board uses up the press and clears NextCanClick. A closed board leaves it set,
        // and home takes over instead.
        EXPECT_EQ(board.NextCanClick, !boardOpen) << "the board takes its Next press only when open";
        frames(1);
        EXPECT_EQ(control->uIHome->GetDialogActiveSelf(), boardOpen) << "home closes to play on";
    }
}

TEST_F(ButterflyScreens, TheVictoryWidgetHidesTheBoardsParticlesUntilTheScreenIsLeft) {
    UIGame& board = scene.create("UIGame").add<UIGame>();
    control->uIGame = &board;
    engine::Node& sparkle = scene.create("sparkle", &board.node());
    // The board lists the nodes to hide in hideParticale, and the widget on its victoryButterfly
    // node is the one that makes use of the list.
    board.hideParticale.push_back(&sparkle);
    board.victoryButterfly = &scene.create("victoryButterfly", &board.node());
    Butterfly& onBoard =
        Butterfly::Build(*board.victoryButterfly, board.victoryButterfly->add<engine::Button>());
    engine::Node& homeHolder = scene.create("butterflyObj");
    Butterfly& atHome = Butterfly::Build(homeHolder, homeHolder.add<engine::Button>());

    // Both widgets open the same screen. This round runs first, with home's widget, to show that
    // opening the screen does not by itself hide the sparkle.
    atHome.butterflyClick();
    frames(1);
    EXPECT_TRUE(sparkle.activeSelf()) << "home's widget leaves the board alone";
    screen->btnBackClick();
    frames(1);

    onBoard.butterflyClick();
    frames(1);
    ASSERT_TRUE(shown(*screen));
    EXPECT_FALSE(sparkle.activeSelf());
    screen->btnBackClick();
    frames(1);
    EXPECT_TRUE(sparkle.activeSelf());
}

// The victory card's widget follows the run as home's does: when home shows and when the screen is left.
TEST_F(ButterflyScreens, HomeAndLeavingTheScreenRefreshTheVictoryCardsWidget) {
    engine::Node& canvas = scene.create("mainCanvas");
    canvas.add<engine::Canvas>().resize(kScreen);
    control->uIHome = &UIHome::build(canvas);
    UIGame& board = scene.create("UIGame", &canvas).add<UIGame>();
    control->uIGame = &board;
    board.victoryButterfly = &scene.create("victoryButterfly", &board.node());
    Butterfly& onBoard =
        Butterfly::Build(*board.victoryButterfly, board.victoryButterfly->add<engine::Button>());
    ASSERT_TRUE(user().checkButterflyEvent());
    user().ActivityCollectButterfly = 2;
    onBoard.refresh();
    ASSERT_TRUE(onBoard.Tips->activeSelf());

    // Writing to the profile does not touch the widget, so its tip can only go away if showing
    // home refreshes it.
    user().ActivityCollectButterfly = 0;
    control->uIHome->Show(false);
    frames(0.1f);
    EXPECT_FALSE(onBoard.Tips->activeSelf()) << "home's visit";

    user().ActivityCollectButterfly = 3;
    // The modulo wraps round, so the last place is followed by place 0 and the number stays valid.
    // With the hatch dialog out of the way, the back press reaches the screen itself.
    const int elsewhere = (user().butterActicity + 1) % butterfly_art::kPlaces; // nothing hatches there
    control->openActivityCanvas();
    screen->Init(elsewhere);
    screen->Show(false);
    frames(0.1f);
    screen->btnBackClick();
    frames(1);
    EXPECT_TRUE(onBoard.Tips->activeSelf()) << "leaving the screen";
    EXPECT_EQ(text(onBoard.TipText), "3");
}

TEST_F(ButterflyScreens, ThePupaPictureFollowsTheKindsRange) {
    for (int kind = 0; kind < 9; ++kind) {
        hatch->Init(kind);
        // Three kinds share a pupa: 0 to 2 show picture 0, 3 to 5 picture 1 and 6 to 8 picture 2.
        // Kind 4, for one, gives 4 / 3 = 1.
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(hatch->pupaSprites[static_cast<std::size_t>(type)]->activeSelf(), type == kind / 3)
                << kind;
    }
}

TEST_F(ButterflyScreens, ThePupaIconShowsItsTypeAndCount) {
    pupa& icon = pupa::Build(scene.create("board"), 120);
    // A negative count stands for no count at all, so the total of 20 is dropped too and the text
    // reads 0/0.
    icon.setInfo(-1, 20);
    EXPECT_EQ(text(icon.info), "0/0");
    icon.setInfo(3, 20);
    EXPECT_EQ(text(icon.info), "3/20");
    icon.Init(2);
    icon.Init(7); // no such type: the picture stays
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(icon.pupaBkgs[static_cast<std::size_t>(type)]->activeSelf(), type == 2);
    icon.shakeAni();
    frames(0.25f);
    EXPECT_TRUE(icon.pupuaAni->currentState().is("shake"));
}

TEST_F(ButterflyScreens, TheBookListsLargestFirstAndMarksTheKindsOwned) {
    book->Show(true);
    // Ids 11 and 14 have level 2, id 12 has level 1, and ids 10 and 13 have level 0. Butterflies
    // of equal level keep the order they came in, so 11 stays ahead of 14.
    book->InitList(5, {10, 11, 12, 13, 14}, {0, 4, 4, 0, 0}, {0, 2, 1, 0, 2}, {"", "", "", "", ""});
    std::vector<int> order;
    for (auto* card : book->cards)
        order.push_back(card->_id);
    EXPECT_EQ(order, (std::vector<int>{11, 14, 12, 10, 13}));
    for (int kind = 0; kind < UIBurtterflyMap::kKinds; ++kind)
        EXPECT_EQ(book->unlockImgs[static_cast<std::size_t>(kind)]->activeSelf(), kind == 0 || kind == 4);
    // Card 0 is large and shows its third star. Card 2 is id 12, a medium one, which lacks that
    // star and uses background 1.
    EXPECT_TRUE(book->cards[0]->stars[2]->activeSelf());
    EXPECT_FALSE(book->cards[2]->stars[2]->activeSelf());
    EXPECT_TRUE(book->cards[2]->bgs[1]->activeSelf());

    // An empty list must also undo the one before it: the cards, the marks and the height of the
    // scrolled content.
    book->InitList(0, {}, {}, {}, {});
    frames(0.1f);
    EXPECT_TRUE(book->cards.empty());
    EXPECT_EQ(book->text_1->color.a, 0);
    EXPECT_EQ(book->contentRect->rect.sizeDelta.y, 0);
    for (auto* mark : book->unlockImgs)
        EXPECT_FALSE(mark->activeSelf());
}

// A card carries a butterfly of each kind; it shows the one of its kind, drawn in its place's pictures.
TEST_F(ButterflyScreens, ACardShowsItsKindsButterflyInItsPlacesPicturesAndItFliesOnTouch) {
    constexpr int kPlace = 2, kKind = 5;
    screen->activityIndex = kPlace;
    book->Show(true);
    // Id 30 is of level 1 and id 31 of level 0, so the card of kind 5 sorts to the front and is
    // cards[0].
    book->InitList(2, {30, 31}, {kKind, 1}, {1, 0}, {"", ""});
    ASSERT_EQ(book->cards.size(), 2u);
    Butterfly_Card& card = *book->cards[0];
    ASSERT_NE(card.shown, nullptr);
    for (int kind = 0; kind < Butterfly_Card::kKinds; ++kind)
        EXPECT_EQ(card.animators[static_cast<std::size_t>(kind)]->node().activeSelf(), kind == kKind) << kind;
    EXPECT_EQ(card.shown, card.animators[kKind]);
    EXPECT_FLOAT_EQ(card.shown->node().localScale.x, Butterfly_Card::scaleRate[1]);
    // The pictures lie in one row, nine to a place, so kind 5 of place 2 is entry 5 + 9 * 2 = 23.
    // Entry 5 alone would be the same kind at place 0.
    const auto& wings = (*card.WingsSpr)[kKind + 9 * kPlace];
    EXPECT_EQ(wings.shape, butterfly_picture::WingOf(kPlace, kKind).shape);
    EXPECT_EQ(card.leftWings[kKind].shape->sprite(), wings.shape);
    EXPECT_EQ(card.rightWings[kKind].pattern->color, wings.accent);
    EXPECT_EQ(card.body[kKind]->color, (*card.bodySpr)[kKind + 9 * kPlace].tint);
    EXPECT_NE((*card.WingsSpr)[kKind].base, wings.base) << "another place's kind 5 looks otherwise";
    // The kind tiles take the place's own sets.
    EXPECT_EQ(book->mapImg[kKind].left.shape->color, book->activiti_3_Bkg[kKind].wings.base);
    EXPECT_EQ(book->mapBKg[kKind]->color2, book->activity_3[kKind].bottom);
    EXPECT_NE(book->activity_1[kKind].bottom, book->activity_3[kKind].bottom);

    // A touch starts the flight at once, and the card's butterfly is back at rest by itself within
    // 1.6 seconds.
    card.OnFingerTouch();
    frames(0.1f);
    EXPECT_TRUE(card.shown->currentState().is("fly"));
    frames(1.5f);
    EXPECT_TRUE(card.shown->currentState().is("rest"));
}

TEST(ButterflyBook, CardsFillRowsOfThreeAndCentreAShortLastRow) {
    struct Case {
        int index, count;
        glm::vec2 at;
    };
    // Columns are 380 apart, at 85, 465 and 845, and rows 570 apart. A single card in the last row
    // takes the middle column; two cards start half a column further in, at 85 + 190 = 275, with
    // the second at 655.
    for (const Case c : {Case{0, 3, {85, -130}}, Case{2, 3, {845, -130}}, Case{3, 4, {465, -700}},
                         Case{3, 5, {275, -700}}, Case{4, 5, {655, -700}}, Case{5, 6, {845, -700}}})
        EXPECT_EQ(UIBurtterflyMap::cellPosition(c.index, c.count), c.at) << c.index << " of " << c.count;
}

} // namespace
