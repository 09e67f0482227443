/*
 * Decides when a solved word earns a praise banner and plays it. Init prepares a board: it
 * shuffles the praise texts, sets the odds and the banner limit, and finds the longest answer.
 * checkProcess then judges each answer, draws an unused text through returnOneNamd and hands it to
 * starAni with its width. The isPlaying flag links the banner to the dialog callbacks, which hide
 * the node only while nothing plays.
 */
#include "board/ui_combo.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"

#include <utility>

namespace {

constexpr std::size_t kShortWord = 3;
// These are the rolls out of 100 that fail, so a lower number means more banners: 30 lets 70 of
// the 100 values through.
constexpr int kNormalChance = 30, kBigChance = 40, kLateNormalChance = 15, kLateBigChance = 25;
constexpr int kNormalAfter = 20, kBigAfter = 30;
constexpr int kLongerBeforeSecond = 20, kLongerBefore = 5;
constexpr int kWordsPerBanner = 3, kManyWords = 18, kMostBanners = 6;
constexpr float kBannerHeight = 140;
constexpr int kPercent = 100;

} // namespace

// Builds a shuffled copy by inserting each item at a random place among those already taken. The
// place may equal the current size, which appends, so range must exclude its upper bound.
template <class T>
std::vector<T> UICombo::RandomSortList(const std::vector<T>& list, engine::RandomSource& random) {
    std::vector<T> out;
    for (const T& item : list) {
        const int at = random.range(0, static_cast<int>(out.size()) + 1);
        out.insert(out.begin() + at, item);
    }
    return out;
}
// The template's body is in this source file, so other files can link only against the types
// instantiated here.
template std::vector<std::string> UICombo::RandomSortList(const std::vector<std::string>&,
                                                          engine::RandomSource&);
template std::vector<int> UICombo::RandomSortList(const std::vector<int>&, engine::RandomSource&);

engine::RandomSource& UICombo::random() {
    return node().scene().random();
}

void UICombo::firstInit() {
    if (isInit) return;
    // Widths of the banner for each text, and the order of the play list before its first shuffle.
    const std::pair<const std::string*, int> plays[] = {
        {&IMPRESSIVE, 760},  {&GREAT, 520},   {&AMAZING, 660}, {&wellDone, 760},
        {&spectacular, 880}, {&PERFEXT, 660}, {&NICE, 440},    {&OUTSTANDING, 880}};
    for (auto [text, width] : plays) {
        comboPool[*text] = width;
        nowPoolIndex.push_back(*text);
    }
    // This text gets a width but is not added to the play list, so the shuffle and the draw leave
    // it out.
    comboPool[EXCELLENT] = 780;
    isInit = true;
}

void UICombo::Init(Colour color, int specialBlock, const std::vector<std::string>& answerList,
                   const std::string& ExtraWord) {
    firstInit();
    ExtarCoinAnswer = ExtraWord;
    maxLeng = 0;
    const bool late = GameUser::Instance().sepcialCombo <= 0;
    normalChance = late ? kLateNormalChance : kNormalChance;
    bigChance = late ? kLateBigChance : kBigChance;
    // Shuffles the list left by the previous board, so firstInit must have filled it before.
    randomPool();
    // Positions still to be drawn; refilling them makes all texts available again for the new
    // board.
    randomIndex.clear();
    for (int i = 0; i < static_cast<int>(nowPoolIndex.size()); ++i)
        randomIndex.push_back(i);
    nowUseCombo = 0;
    const int m = static_cast<int>(answerList.size()) - specialBlock;
    // One banner per three ordinary answers, up to six: 14 answers with 2 special ones leave 12
    // and give 4.
    maxCobooNum = m < kManyWords ? m / kWordsPerBanner : kMostBanners;
    for (const std::string& word : answerList) {
        // Among answers of equal length the first stays the longest. secLeng is simply one letter
        // less, whether or not such a word exists.
        if (static_cast<int>(word.size()) <= maxLeng) continue;
        maxLeng = static_cast<int>(word.size());
        secLeng = maxLeng - 1;
        maxLengStr = word;
    }
    if (titleBg) titleBg->color = {color.r, color.g, color.b, color.a};
    isWin = false;
}

bool UICombo::returnIsshow(int chance) {
    return random().range(0, kPercent) >= chance;
}

// The extra coin word and the longest answer show a banner without a roll. Other answers need
// isCross and then roll, with odds set by their length and by lastOpera. Words of up to three
// letters earn nothing.
void UICombo::checkProcress(const std::string& answer, const std::string& lastOpera, bool isCross) {
    leng = static_cast<int>(answer.size());
    if (answer.size() <= kShortWord || nowUseCombo > maxCobooNum) return;
    bool show = false;
    if ((!ExtarCoinAnswer.empty() && answer == ExtarCoinAnswer) || answer == maxLengStr) {
        show = true;
    } else if (!isCross) {
        return;
    } else if (lastOpera.size() > answer.size()) {
        show =
            returnIsshow(static_cast<int>(lastOpera.size()) == secLeng ? kLongerBeforeSecond : kLongerBefore);
    } else if (leng == maxLeng || leng == secLeng) {
        show = returnIsshow(bigChance);
        // The first roll lowers the threshold from 40 to 30, whether or not it succeeds. The late
        // value 25 does not match and stays as it is.
        if (bigChance == kBigChance) bigChance = kBigAfter;
    } else {
        show = returnIsshow(normalChance);
        if (normalChance == kNormalChance) normalChance = kNormalAfter;
    }
    if (!show || randomIndex.empty()) return;
    const std::string text = returnOneNamd();
    starAni(text, comboPool[text]);
}

// Needs a non-empty randomIndex, which checkProcess makes sure of. Erasing the drawn position
// keeps a text from coming twice on one board.
std::string UICombo::returnOneNamd() {
    const auto at = static_cast<std::size_t>(random().range(0, static_cast<int>(randomIndex.size())));
    std::string text = nowPoolIndex[static_cast<std::size_t>(randomIndex[at])];
    randomIndex.erase(randomIndex.begin() + static_cast<std::ptrdiff_t>(at));
    ++nowUseCombo;
    return text;
}

// This is the end of the shuffled play list, not the text shown last.
std::string UICombo::returnLastName() const {
    return nowPoolIndex.empty() ? std::string{} : nowPoolIndex.back();
}

// Uses find because operator[] would insert a missing text; an empty play list gives 0.
int UICombo::returnLastLeng() const {
    const auto at = comboPool.find(returnLastName());
    return at == comboPool.end() ? 0 : at->second;
}

void UICombo::starAni(const std::string& info, int length) {
    // After a win nothing plays and the profile's combo count is left alone, though the caller has
    // already used up the text.
    if (isWin) return;
    GameUser::Instance().creasesepcialCombo();
    if (rectTransform) rectTransform->rect.sizeDelta = {static_cast<float>(length), kBannerHeight};
    if (infroTest) infroTest->setText(info);
    node().setActive(true);
    if (animator) animator->setTrigger("show");
    isPlaying = true;
}

void UICombo::randomPool() {
    nowPoolIndex = RandomSortList(nowPoolIndex, random());
}

void UICombo::stopAni() {
    // Keeps a "close" trigger from being sent when no banner is playing.
    if (!isPlaying) return;
    if (animator) animator->setTrigger("close");
    isPlaying = false;
}

void UICombo::aniInit() {
    if (infroTest) infroTest->setText("");
}

void UICombo::BeforeShow() {
    aniInit();
    VelmorGame::UIDialog::BeforeShow();
}

void UICombo::AfterShow() {
    VelmorGame::UIDialog::AfterShow();
    // A banner may already have started while the dialog was opening; it must stay visible.
    if (!isPlaying) node().setActive(false);
}

void UICombo::bannerEnded() {
    aniEnd();
    node().setActive(false);
}

void UICombo::AfterClose() {
    aniInit();
    VelmorGame::UIDialog::AfterClose();
}

void textCombo::playMusic() {
    if (VelmorGame::GameMusic::instance) VelmorGame::GameMusic::instance->playMusicSound("attaboy");
}
