/*
 * Fills the scrolling list of bonus words with entries borrowed from a pool, and opens the
 * dictionary for an entry that is tapped. BeforeShow shrinks the content to nothing and Init gives
 * it its real size, so Init must follow it. Entries go back to the pool only in AfterClose, so
 * Init is meant to run once per opening.
 */
#include "board/ui_extra_words.h"

#include "board/ui_dictionary.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"

namespace {

// The three columns stand at x = -370, 10 and 390.
constexpr float kColumnStep = 380, kFirstColumn = -370;
constexpr float kBlockStep = 450, kFirstRow = -80, kRowStep = 90;

void connect(engine::Button* button, engine::Node& owner, auto call) {
    if (button) {
        // The owner is reached through a handle, so a click after it has gone is ignored.
        button->onClick.connect([h = owner.handle(), call] {
            if (h) call(*h.get());
        });
    }
}

} // namespace

void ExtraItem::start() {
    connect(btnclick, node(), [](engine::Node& n) { n.get<ExtraItem>()->btnClickShow(); });
}

void ExtraItem::setInfo(const std::string& str, glm::vec2 vector) {
    if (info) info->setText(str);
    node().rect.anchoredPosition = vector;
    if (coin) coin->setActive(true);
}

void ExtraItem::Close() {
    if (info) info->setText("");
    if (coin) coin->setActive(false);
}

void ExtraItem::btnClickShow() {
    VelmorGame::playClick();
    UIControl* control = UIControl::selfInstance;
    if (!control || !control->uIDictionary || !info) return;
    control->uIDictionary->Show(true);
    // A list of one word gives the dictionary a single page, whatever it showed before.
    control->uIDictionary->Init({info->text()});
}

// Words run down a column, then across, then into the next block. Word 22 is in block 1 with 7
// left over, so column 1, row 2: x = 380 - 370 = 10, y = -450 - 80 - 180 = -710.
glm::vec2 UIExtraWords::itemPosition(int i) {
    const int page = i / kPerBlock, r = i % kPerBlock;
    const int column = r / kPerColumn, row = r % kPerColumn;
    return {kColumnStep * static_cast<float>(column) + kFirstColumn,
            -kBlockStep * static_cast<float>(page) + kFirstRow - kRowStep * static_cast<float>(row)};
}

float UIExtraWords::contentHeight(int n) {
    const int fullBlocks = n / kPerBlock; // a new block starts with every 15th word
    // 14 words give 506 and 15 give 1012; an empty list still has the height of one block.
    return static_cast<float>(fullBlocks) * kBlockHeight + kBlockHeight;
}

void UIExtraWords::start() {
    connect(btnClose, node(), [](engine::Node& n) { n.get<UIExtraWords>()->btnCloseShow(); });
}

void UIExtraWords::Init(const std::vector<std::string>& words) {
    const int n = static_cast<int>(words.size());
    if (!contentRect || !infoListPool) return;
    contentRect->rect.sizeDelta = {kContentWidth, contentHeight(n)};
    // New entries wait inactive like the returned ones, and are switched on only when they are
    // placed.
    for (auto have = static_cast<int>(infoListPool->children().size()); have < n; ++have)
        if (engine::Node* made = scene().instantiate(info, *infoListPool)) made->setActive(false);
    for (int i = 0; i < n && !infoListPool->children().empty(); ++i) {
        engine::Node& item = *infoListPool->children().front();
        // Moving the entry to the content takes it off the pool, so the next turn finds another at
        // the front.
        item.setParent(contentRect);
        item.setActive(true);
        item.localScale = {1, 1, 1};
        if (auto* extra = item.get<ExtraItem>()) {
            extra->setInfo(words[static_cast<std::size_t>(i)], itemPosition(i));
            // AfterClose returns exactly the entries noted here.
            infoTraList.push_back(extra);
        }
    }
    // Each new list opens at its top, wherever the last one was left.
    contentRect->rect.anchoredPosition = {0, 0};
}

void UIExtraWords::btnCloseShow() {
    VelmorGame::playClick();
    Close(true);
}

void UIExtraWords::BeforeShow() {
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack(kStackName);
    if (contentRect) contentRect->rect.sizeDelta = {0, 0};
    UIDialog::BeforeShow();
}

void UIExtraWords::AfterShow() {
    if (scrollRect) scrollRect->setEnabled(true);
    UIDialog::AfterShow();
}

void UIExtraWords::AfterClose() {
    if (UIControl::selfInstance) UIControl::selfInstance->PopStack(kStackName);
    // Scrolling stays off until AfterShow, so the list holds still during the next opening.
    if (scrollRect) scrollRect->setEnabled(false);
    for (ExtraItem* item : infoTraList) {
        item->node().setParent(infoListPool);
        item->node().setActive(false);
        // Clears the text and hides the coin, so that a pooled entry keeps nothing of its old
        // word.
        item->Close();
    }
    infoTraList.clear();
    UIDialog::AfterClose();
}
