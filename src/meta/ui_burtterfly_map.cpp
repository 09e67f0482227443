/*
 * Fills the butterfly collection screen with a scrolling list of cards and marks the kinds that
 * are owned. InitList is the entry point and rebuilds the list from parallel arrays. It sets the
 * activity first, because tiles, pictures and names depend on it, then sizes the scroll area,
 * places the cards and returns to the top. cellPosition and sizeList split the count into rows by
 * the same rule, so a change to one must be made in the other.
 */
#include "meta/ui_burtterfly_map.h"

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "meta/butterfly/newborn.h"
#include "meta/ui_butterfly.h"

#include <algorithm>

namespace {

constexpr int kLevels = 3;
constexpr float kBackToTop = 0.1f;
constexpr float kStarGap = 72; // the shown stars stay centred

} // namespace

void Butterfly_Card::InitSelf(int id, int k, int level, const std::string&, int activityIndex) {
    // Kind, level and activity are pulled into range because they select from fixed sets below.
    kind = std::clamp(k, 0, kKinds - 1);
    _id = id;
    level = std::clamp(level, 0, kLevels - 1);
    const int place = std::clamp(activityIndex, 0, 3);
    if (nameTxt) nameTxt->setText(newborn::kindName(place, kind));
    shown = nullptr;
    for (int i = 0; i < kKinds; ++i) {
        // at is the slot on this card; picture is the index into the art lists, which also depends
        // on the activity.
        const auto at = static_cast<std::size_t>(i),
                   picture = static_cast<std::size_t>(butterfly_art::kindIndex(place, i));
        if (body[at] && bodySpr) butterfly_picture::showBody(*body[at], (*bodySpr)[picture]);
        if (WingsSpr) {
            leftWings[at].show((*WingsSpr)[picture]);
            rightWings[at].show((*WingsSpr)[picture]);
        }
        if (auto* butterfly = animators[at]) {
            butterfly->node().setActive(i == kind);
            if (i == kind) shown = butterfly;
        }
    }
    if (shown) {
        const float s = scaleRate[static_cast<std::size_t>(level)];
        shown->node().localScale = {s, s, 1};
    }
    for (int i = 0; i < kLevels; ++i) {
        bgs[static_cast<std::size_t>(i)]->setActive(i == level);
        auto* star = stars[static_cast<std::size_t>(i)];
        star->setActive(i <= level);
        // Level + 1 stars are shown: level 1 puts two at -36 and 36, level 2 puts three at -72, 0
        // and 72.
        star->rect.anchoredPosition = {(static_cast<float>(i) - static_cast<float>(level) / 2) * kStarGap, 0};
    }
}

void Butterfly_Card::OnFingerTouch() {
    if (shown) shown->setTrigger("fly");
}

glm::vec2 UIBurtterflyMap::cellPosition(int index, int count) {
    int lines = count / _cellNumPerLine, last = count % _cellNumPerLine;
    // A full last row would otherwise count as a new, empty one: with three to a line, 6 cards
    // give 2 and 0, corrected to last row 1 holding 3 cells.
    if (lines > 0 && last == 0) {
        --lines;
        last = _cellNumPerLine;
    }
    const int r = index / _cellNumPerLine, c = index % _cellNumPerLine;
    // Half of the width that cells and gaps leave over; there is one gap more than cells, since
    // one stands at either edge.
    const float startX = (_contentWidth - _cellWidth * _cellNumPerLine - _spaceX * (_cellNumPerLine + 1)) / 2;
    const float y = -(_topOffset + _cellHeight * static_cast<float>(r) + _spaceY * static_cast<float>(r + 1));
    const float col = static_cast<float>(c);
    if (r < lines || last == _cellNumPerLine) return {startX + _cellWidth * col + _spaceX * (col + 1), y};
    // Short last rows are centred for a line of three: two cells move right by half a cell and
    // half a gap, and a single one takes the middle column.
    if (last == 2) return {startX + _cellWidth * (col + 0.5f) + _spaceX * (col + 1.5f), y};
    return {startX + _cellWidth + _spaceX * 2, y};
}

void UIBurtterflyMap::InitList(int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                               const std::vector<int>& levels, const std::vector<std::string>& names) {
    auto* control = UIControl::selfInstance;
    activity = control && control->uIButterfly ? control->uIButterfly->activityIndex : 0;
    // Cut to the shortest of the three arrays that the loops index. names may be shorter, since
    // placeCards then uses an empty string.
    butterNum =
        std::clamp(butterNum, 0, static_cast<int>(std::min({ids.size(), kinds.size(), levels.size()})));
    showKinds();
    for (auto* card : cards)
        card->node().destroy();
    cards.clear();
    sizeList(butterNum);
    placeCards(butterNum, ids, kinds, levels, names);
    markOwnedKinds(butterNum, kinds);
    backToTop();
}

void UIBurtterflyMap::showKinds() {
    const std::array<const Tiles*, 4> tileSets{&activity_1, &activity_2, &activity_3, &activity_4};
    const std::array<const Butterflies*, 4> butterflySets{&activiti_1_Bkg, &activiti_2_Bkg, &activiti_3_Bkg,
                                                          &activiti_4_Bkg};
    const auto place = static_cast<std::size_t>(std::clamp(activity, 0, 3));
    for (std::size_t i = 0; i < kKinds; ++i) {
        if (auto* tile = mapBKg[i]) {
            tile->color = (*tileSets[place])[i].top;
            tile->color2 = (*tileSets[place])[i].bottom;
        }
        if (mapImg[i].root) butterfly_picture::show(mapImg[i], (*butterflySets[place])[i]);
        if (auto* name = mapSampleName[i]) name->setText(newborn::kindName(activity, static_cast<int>(i)));
    }
}

void UIBurtterflyMap::sizeList(int butterNum) {
    _lineNum = butterNum / _cellNumPerLine;
    _lastLineCellNum = butterNum % _cellNumPerLine;
    if (_lineNum > 0 && _lastLineCellNum == 0) {
        --_lineNum;
        _lastLineCellNum = _cellNumPerLine;
    }
    // _lineNum is the index of the last row, hence the + 1: seven cards at three to a line make 3
    // rows. With no cards the height is 0 and the parts below move up.
    const float h =
        butterNum > 0 ? (_cellHeight + _spaceY) * static_cast<float>(_lineNum + 1) + 2 * _topOffset : 0;
    if (text_1) text_1->color.a = butterNum > 0 ? 1 : 0;
    if (text_2) text_2->node().rect.anchoredPosition = {0, -(h + 1.5f * _textHeight)};
    if (contentRect) contentRect->rect.sizeDelta = {_contentWidth, h};
    if (listContet) listContet->rect.sizeDelta = {_contentWidth, h + _staticHeight};
    if (text_1) text_1->node().rect.anchoredPosition = {0, 0};
    if (content) content->rect.anchoredPosition = {-_contentWidth / 2, -_textHeight};
    if (indexBox) indexBox->rect.anchoredPosition = {0, -(h + 2 * _textHeight)};
}

// Largest first; within a size, in the order they were hatched.
void UIBurtterflyMap::placeCards(int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                                 const std::vector<int>& levels, const std::vector<std::string>& names) {
    int placed = 0;
    for (int level = kLevels - 1; level >= 0; --level) {
        for (int k = 0; k < butterNum; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (levels[at] != level) continue;
            engine::Node* made = content ? node().scene().instantiate(butterflyCardPre, *content) : nullptr;
            if (!made) continue;
            Butterfly_Card& card = *made->get<Butterfly_Card>();
            cards.push_back(&card);
            card.InitSelf(ids[at], kinds[at], levels[at], at < names.size() ? names[at] : std::string{},
                          activity);
            // placed counts cards in display order, unlike k: levels 0, 2, 1 land in cells 2, 0,
            // 1.
            card.node().rect.anchoredPosition = cellPosition(placed++, butterNum);
        }
    }
}

void UIBurtterflyMap::markOwnedKinds(int butterNum, const std::vector<int>& kinds) {
    for (int i = 0; i < kKinds; ++i) {
        // Searches just the first butterNum entries, which InitList has kept within the array; the
        // level plays no part.
        const bool owned =
            std::find(kinds.begin(), kinds.begin() + butterNum, i) != kinds.begin() + butterNum;
        if (auto* mark = unlockImgs[static_cast<std::size_t>(i)]) mark->setActive(owned);
    }
}

void UIBurtterflyMap::backToTop() {
    // Leftover scrolling speed would work against the move to the top.
    if (scrollRect) scrollRect->stopMovement();
    if (!listContet) return;
    const glm::vec2 from = listContet->rect.anchoredPosition;
    // The list may be destroyed before the 0.1 s are over, so the step goes through a handle and
    // does nothing once the node is gone.
    engine::tween::value(*listContet, glm::vec3{from, 0}, glm::vec3{0, 0, 0}, kBackToTop,
                         [list = listContet->handle()](glm::vec3 at) {
                             if (auto* n = list.get()) n->rect.anchoredPosition = {at.x, at.y};
                         });
}

void UIBurtterflyMap::btnBackClick() {
    VelmorGame::playClick();
    Close(true);
}
