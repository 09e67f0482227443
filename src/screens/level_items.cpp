/*
 * Drives the level select list, from chapter rows to section cards to level cells. The list asks
 * OnGetItemByIndex for a row, and SetItemData binds it to a chapter and resets it to collapsed. A
 * press on a card goes through btnShowChild to the row's OnExpandBtnClicked, which records the
 * choice on UILevel and has RefreshChildState fill the cells. A press on an unlocked cell closes
 * the level select and starts that level from the home screen. Rows are reused, so binding must
 * overwrite whatever the previous chapter left.
 */
#include "screens/level_items.h"

#include "board/game_level.h"
#include "board/level_map.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kNameSize = 84, kNameShrink = 8;
constexpr float kLetterSize = 80, kLetterShrink = 4;
constexpr const char* kThumbnails = "level_image/UI16/";

void show(engine::Node* node, bool on) {
    if (node) node->setActive(on);
}

} // namespace

// --- Section card ----------------------------------------------------------------------------------

void ListItem9::loadInit(const std::string& path, const std::string& _title, int _state) {
    if (Bg && !path.empty()) Bg->setSprite(kThumbnails + path);
    if (TitleName) TitleName->setText(_state == Locked ? "" : _title);
    // Anything but Locked becomes Open, so binding never marks a card as chosen.
    UpdateAniState(_state == Locked ? Locked : Open);
}

void ListItem9::UpdateAniState(int _state) {
    struct Look {
        bool thumbnail, lock, chosen;
    };
    // Indexed by state, so the entries must stay in the order Locked, Open, Chosen; the range
    // check below protects the lookup.
    static constexpr Look kLooks[] = {{false, true, false}, {true, false, false}, {true, false, true}};
    if (_state < Locked || _state > Chosen) return;
    aniState = _state;
    const Look& look = kLooks[_state];
    if (Bg) Bg->node().setActive(look.thumbnail);
    show(lockStae, look.lock);
    show(chooseState, look.chosen);
}

void ListItem9::setChild(int _child, int _index) {
    childCount = _child;
    index = _index;
}

void ListItem9::btnShowChild() {
    if (aniState == Locked) return;
    UILevel* level = UILevel::current();
    if (level) {
        // The remembered card may be gone or hidden by now, hence the handle and the activity
        // check. Only its mark is removed; its aniState is left as it was.
        if (auto* before = level->chooseListIte9.get(); before && before->activeInHierarchy()) {
            if (auto* card = before->get<ListItem9>()) show(card->chooseState, false);
        }
    }
    // Must precede OnExpandBtnClicked: when the press closes the row, that call clears the marks
    // of all its cards, including this one. In the other order a collapsed row would keep a mark.
    UpdateAniState(Chosen);
    if (ListPar) ListPar->OnExpandBtnClicked(childCount, index);
    if (level) level->chooseListIte9 = node().handle();
}

// --- Level cell ------------------------------------------------------------------------------------

void ListItem10::Init(const std::vector<std::string>& answer, int _levelName) {
    showIndex = 0;
    for (int k = 0; k < static_cast<int>(levelLetter.size()); ++k) {
        const bool shown = k < static_cast<int>(answer.size());
        levelLetter[k]->setText(shown ? answer[k] : "");
        // Ends as the smaller of the answer count and the number of text slots, and sets both the
        // spacing and the font sizes below.
        if (shown) ++showIndex;
    }
    if (levelNameText) {
        levelNameText->setText(std::to_string(_levelName));
        // More letters leave less room in the middle: three give 84 - 3 * 8 = 60.
        levelNameText->settings.size = levelNameText->settings.maxSize = kNameSize - kNameShrink * showIndex;
    }
    levelName = _levelName;
    // Names count from 1 and indices from 0; progress is compared with the index.
    LevelIndex = _levelName - 1;
    const int step = showIndex > 0 ? 360 / showIndex : 0;
    for (int k = 0; k < showIndex; ++k) {
        // The angle field is only read, so binding a reused cell again gives the same layout. Four
        // letters stand at angle plus 0, 90, 180 and 270.
        const float degrees = angle + static_cast<float>(k * step);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        auto& letter = *levelLetter[k];
        letter.settings.size = letter.settings.maxSize = kLetterSize - kLetterShrink * showIndex;
        letter.node().rect.anchoredPosition = {r * std::cos(radians), r * std::sin(radians)};
    }
    const int progress = GameUser::Instance().levelProcress;
    // With progress 11, level 12 (index 11) shines, earlier levels look normal, and level 13
    // onwards has its content hidden.
    UpdateAniState(LevelIndex == progress ? 1 : 0);
    show(levelContent, LevelIndex <= progress);
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the parameter names are the level cells'
void ListItem10::UpdateAniState(int _Anistate) {
    aniState = _Anistate;
    if (!animator) return;
    if (_Anistate == 1) animator->setTrigger("shine");
    if (_Anistate == 0) animator->setTrigger("normal");
}

void ListItem10::starLevelIndex() {
    // The level equal to progress may be started; those beyond it ignore the press.
    if (LevelIndex > GameUser::Instance().levelProcress) return;
    VelmorGame::playClick();
    if (UILevel* level = UILevel::current()) level->btnCloseClick();
    auto* control = UIControl::selfInstance;
    if (control && control->uIHome) control->uIHome->btnLevelStarGameClick(LevelIndex);
}

// --- Chapter row -----------------------------------------------------------------------------------

void ListItem8::SetItemData(const LevelMap& itemData, int itemIndex, const std::string& _titleName,
                            const std::string& secondName, const std::array<std::string, 5>& paths,
                            const std::array<std::string, 5>& titles) {
    // The address is kept for later expansion, so the chapter table must not move or shrink while
    // the row is bound.
    data = &itemData;
    mItemDataIndex = itemIndex;
    const auto& user = GameUser::Instance();
    // One particular row stays locked until progress reaches kLongListFrom; its list and its lock
    // are shown in turn.
    const bool locked = itemIndex == kLockedRow && user.levelProcress < UILevel::kLongListFrom;
    show(masterLock, locked);
    show(masterList, !locked);
    mIsExpand = false;
    if (UILevel* level = UILevel::current(); level && level->LevelTitleName) {
        engine::Node& heading = *level->LevelTitleName;
        // There is one heading for the whole list. Row 0 takes it as a child, and when that same
        // node is later bound to another chapter the heading is hidden, or it would appear in the
        // middle of the list.
        if (itemIndex == 0) {
            heading.setActive(true);
            heading.setParent(&node());
            heading.localPosition = {0, 0, 0};
        } else if (heading.parent() == &node()) {
            heading.setActive(false);
        }
    }
    setChildCount();
    node().rect.sizeDelta.y = kCollapsed;
    if (shape) {
        const auto colour = [](const Colour& c) { return engine::Color{c.r, c.g, c.b, c.a}; };
        shape->color = colour(itemData.leftColor);
        shape->color2 = colour(itemData.rightColor);
    }
    if (mNameText) mNameText->setText(_titleName);
    if (mDescText) mDescText->setText("Levels" + secondName);
    show(CompleteGold, user.levelPage > itemIndex);
    for (int i = 0; i < static_cast<int>(listItem9s.size()); ++i) {
        int state = ListItem9::Locked;
        // With levelPage 2 and levelPageItemIndex 1, rows 0 and 1 are fully open, row 2 opens
        // cards 0 and 1, and everything after is locked.
        if (itemIndex < user.levelPage || (itemIndex == user.levelPage && i <= user.levelPageItemIndex))
            state = ListItem9::Open;
        // The row may hold at most five cards, because paths and titles have five entries each.
        if (listItem9s[i]) listItem9s[i]->loadInit(paths[i], titles[i], state);
    }
    for (auto* cell : listItem10s)
        cell->node().setActive(false); // a freshly bound row is collapsed
}

void ListItem8::setChildCount() {
    const int shown = data ? data->PageConten : 0;
    for (int i = 0; i < static_cast<int>(listItem9s.size()); ++i) {
        auto* card = listItem9s[i];
        if (!card) continue;
        // Both limits apply: PageConten 4 with three ContentView entries shows three cards. With
        // no data, shown is 0 and the first test fails before data is dereferenced.
        const bool on = i < shown && i < static_cast<int>(data->ContentView.size());
        card->node().setActive(on);
        if (!on) continue;
        child = data->ContentView[i];
        card->setChild(child, i);
    }
}

void ListItem8::OnExpandBtnClicked(int _child, int _index) {
    UILevel* level = UILevel::current();
    if (!level) return;
    // Switching sections keeps an open row open; a row bound again after scrolling is closed whatever
    // the level select remembers of it, so a press opens it.
    const bool switching = mIsExpand && level->Paged == mItemDataIndex && _index != level->pageRoot;
    // Pressing the open section again closes the row, pressing another section of it leaves it
    // open, and any press on a closed row opens it. The test above has to read the old selection
    // before setPageIdnex is given the new one.
    if (!switching) mIsExpand = !mIsExpand;
    level->setPageIdnex(mItemDataIndex, _child, _index);
    if (mIsExpand) {
        level->Ani_ChangeExpand_Open(mItemDataIndex, 0, node());
    } else {
        level->Ani_ChangeExpand_Close(mItemDataIndex, 0, node());
        for (auto* card : listItem9s) {
            if (card) show(card->chooseState, false);
        }
        for (auto* cell : listItem10s)
            cell->node().setActive(false);
    }
    // Comes last because it reads the new mIsExpand and the section held by the level select.
    RefreshChildState();
}

void ListItem8::RefreshChildState() {
    UILevel* level = UILevel::current();
    if (!level || level->pageRoot == -1 || !data) return;
    // Finds the section's first level number by adding the sizes of the sections before it. With
    // minLevel 1 and sections of 5 and 8, section 2 starts at 14; cell 0 then reads index 13 and
    // shows 14.
    int first = data->minLevel;
    for (int s = 0; s < level->pageRoot && s < 4; ++s)
        first += data->count(s);
    // A collapsed row counts as having no levels, so the loop hides all its cells.
    const int levels = mIsExpand ? level->childcount : 0;
    for (int i = 0; i < static_cast<int>(listItem10s.size()); ++i) {
        auto* cell = listItem10s[i];
        // A cell past the section, or whose level is not there, stays hidden.
        const GameLevel* record = i < levels ? UILevel::level(first + i - 1) : nullptr;
        cell->node().setActive(record != nullptr);
        if (record) cell->Init(record->answerString, first + i);
    }
}

// --- Row provider ----------------------------------------------------------------------------------

void ChangeItemHeightDemoScript::ensureInit() {
    if (inited || !list) return;
    // Set only once a list is present, so a call made too early can simply be repeated.
    inited = true;
    list->init(kProvisionalCount, &OnGetItemByIndex);
}

void ChangeItemHeightDemoScript::setItemCount(int _count) {
    if (list) list->setItemCount(_count, false);
}

engine::Node* ChangeItemHeightDemoScript::OnGetItemByIndex(engine::ListView& list, int index) {
    const auto* table = UILevel::chapters();
    // The list starts with kProvisionalCount, which is not derived from the table, so it may ask
    // for rows the table does not have; those get null.
    if (index < 0 || !table || index >= static_cast<int>(table->size())) return nullptr;
    engine::Node* row = list.newRow("ItemLevelSeries");
    auto* item = row ? row->get<ListItem8>() : nullptr;
    // Covers both failures: null when no row was made, and an unbound row when it has no
    // ListItem8.
    if (!item) return row;
    const LevelMap& chapter = (*table)[index];
    const std::string secondName =
        std::to_string(chapter.minLevel) + " - " + std::to_string(chapter.maxLevel);
    item->SetItemData(
        chapter, index, chapter.Title, secondName,
        {chapter.map1Path, chapter.map2Path, chapter.map3Path, chapter.map4Path, chapter.map5Path},
        {chapter.map1Title, chapter.map2Title, chapter.map3Title, chapter.map4Title, chapter.map5Title});
    return row;
}
