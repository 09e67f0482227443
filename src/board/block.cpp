/*
 * Runs one letter cell of the board: its letter, colours, coin, pupa, hammer strike and tweens.
 * Init resets the cell for a level, and UpdateAniState then moves it between the kinds held in
 * type. cheatAnswer is the correct letter and answer the one the cell has been given; isRight
 * compares them. Solving goes through UpdateAniState or, with a delayed animation, through
 * crePromoteColorTween. The handle in tween lets clearTween stop a colour change that is still
 * running.
 */
#include "board/block.h"

#include "board/board_shared.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullRadiusScale = 2.6f;
constexpr float kFullRadius = 20;
constexpr float kSmallRadiusFactor = 0.3f;
constexpr float kRefuseSaturation = 0.2f;
constexpr float kUnsolvedAlpha = 0.7f;
constexpr float kSolveColourTime = 0.22f;
constexpr float kRefuseMoveTime = 0.36f, kRefuseColourTime = 0.26f;
constexpr int kRefuseDelayFrames = 18;
constexpr float kGuideTime = 0.6f;
constexpr float kPupaStart = 110, kPupaFrom = 90, kPupaTime = 0.6f, kPupaDelay = 0.2f;
constexpr int kPupaKinds = 3;

engine::Color paint(Colour c) {
    return {c.r, c.g, c.b, c.a};
}
Colour colourOf(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Only the board's cells hold words or take the hammer.
UIGame* theBoard() {
    return UIControl::selfInstance ? UIControl::selfInstance->uIGame : nullptr;
}

} // namespace

float Block::cornerRadius(float scale) {
    if (scale >= kFullRadiusScale) return kFullRadius;
    // Below the full scale the radius grows as the scale shrinks: 1.3 gives 2.6 / 1.3 * 0.3 * 20 =
    // 12, and 1 gives 15.6. The scale is a divisor, so it must be above zero.
    return kFullRadiusScale / scale * kSmallRadiusFactor * kFullRadius;
}

Colour Block::refuseColour(Colour c) {
    // Keeps hue and value and sets saturation to 0.2. For (0.2, 0.6, 0.4) green is highest, so the
    // hue is 0.2 / 0.4 + 2 = 2.5; chroma is 0.12, x 0.06 and m 0.48, and the third sector gives
    // (0.48, 0.6, 0.54). A grey keeps hue 0, so 0.5 grey becomes (0.5, 0.4, 0.4). The result is
    // opaque whatever alpha came in.
    float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    float hue = 0;
    if (high > low) {
        float span = high - low;
        if (high == c.r)
            hue = std::fmod((c.g - c.b) / span + 6, 6);
        else if (high == c.g)
            hue = (c.b - c.r) / span + 2;
        else
            hue = (c.r - c.g) / span + 4;
    }
    // Rebuilt from hue and value at the new saturation.
    float value = high, chroma = value * kRefuseSaturation;
    float x = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float m = value - chroma;
    const Colour sectors[] = {{chroma, x, 0, 1}, {x, chroma, 0, 1}, {0, chroma, x, 1},
                              {0, x, chroma, 1}, {x, 0, chroma, 1}, {chroma, 0, x, 1}};
    Colour out = sectors[static_cast<int>(hue) % 6];
    return {out.r + m, out.g + m, out.b + m, 1};
}

void Block::awake() {
    // The tween times are worked out once from rate, so changing rate later leaves them as they
    // are.
    tweenTime = 0.4f * rate;
    textTweenTime = 0.28f * rate;
    answerScaleTime = 0.28f * rate;
    textTweenColor = 0.22f * rate;
}

void Block::setLabel(const std::string& text, Colour colour) {
    if (!Answer) return;
    Answer->setText(text);
    Answer->color = paint(colour);
}

void Block::setBackground(Colour colour) {
    if (Bg) Bg->color = paint(colour);
}

// Reads Bg without a check, so callers must make sure it is set. The tween is returned rather than
// stored, which lets a caller delay it or join it to a sequence before keeping its handle.
engine::Tween& Block::backgroundTween(Colour to, float duration) {
    engine::Shape* bg = Bg;
    return engine::tween::color(
        node(), [bg] { return colourOf(bg->color); }, [bg](glm::vec4 c) { bg->color = paint(c); }, to,
        duration);
}

void Block::tweenBackground(Colour to, float duration) {
    if (Bg) tween = backgroundTween(to, duration).ref();
}

void Block::hidePupa() {
    if (pupaRect) pupaRect->setActive(false);
}

void Block::dropCoin() {
    if (sepcialBg) sepcialBg->setActive(false);
    specialBlock = false;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the cell's published parameter names
void Block::Init(glm::vec2 _pos, const std::string& _Anser, bool special, Colour _color, int _index,
                 float _tarScale, Colour _oriColor, Colour _textTipsColor, Colour _textCompleteColor,
                 Colour _textNormalColor, Colour _kuangColor, int _AllblockCount) {
    // NOLINTEND(bugprone-reserved-identifier)
    AllblockCount = _AllblockCount;
    hidePupa();
    isPupa = false;
    privateDictionary.clear();
    repeatBlock = nullptr;
    isPromoteTWeen = false;
    // Set before clearTween, which would repaint a cell still marked Solved in the last level's
    // completeColor.
    type = Blank;
    clearTween();
    btnState = BtnState::CantClick;
    Index = _index;
    specialBlock = false;
    if (kuangBg) kuangBg->outlineColor = paint(_textTipsColor);
    // The alpha passed in is dropped: an unsolved cell is drawn at 0.7 whatever its colour says.
    oriColor = {_oriColor.r, _oriColor.g, _oriColor.b, kUnsolvedAlpha};
    setBackground(oriColor);
    completeColor = _color;
    textTipsColor = _kuangColor;
    textCompleteColor = _textCompleteColor;
    textNormalColor = _textNormalColor;
    // Derived from completeColor, so it must follow that assignment.
    refuseColor = refuseColour(completeColor);
    if (sepcialBg) {
        // Back on its cell after any flight of the last level; at the world origin it would show off the
        // cell.
        sepcialBg->setActive(false);
        sepcialBg->localPosition = {0, 0, 0};
        sepcialBg->rect.anchoredPosition = {0, 0};
    }
    cheatAnswer = _Anser;
    Findpos = _pos;
    setLabel("", textNormalColor);
    answer.clear();
    tarScale = _tarScale;
    float radius = cornerRadius(tarScale);
    if (kuangBg) kuangBg->radii = {radius, radius, radius, radius};
    if (Bg) Bg->radii = {radius, radius, radius, radius};
    if (special) changeSpecial();
    // Blank leaves the coin alone, so a mark just set by changeSpecial survives this call; Solved
    // or Revealed would remove it.
    UpdateAniState(Blank, false);
}

void Block::UpdateAniState(int _type, bool playTween) {
    if (lastBkg) lastBkg->setActive(false);
    // A cell that already has its letter takes no coin. The return comes before type is written,
    // so the cell keeps its kind.
    if (_type == CoinCell && answer == cheatAnswer) return;
    type = _type;
    switch (_type) {
    case Blank:
        if (Answer) Answer->color = engine::Color::white();
        if (canvasGroup) canvasGroup->alpha = 1;
        break;
    case Solved:
        setPlayAnimation("Idle");
        setLabel(cheatAnswer, textCompleteColor);
        if (playTween) {
            board::playSound("letter_fall");
            tweenBackground(completeColor, kSolveColourTime);
        } else
            setBackground(completeColor);
        answer = cheatAnswer;
        dropCoin();
        hidePupa();
        break;
    // A revealed cell counts as right, since answer is filled in, but its background stays
    // unsolved and type is not Solved, so clearTween does not repaint it.
    case Revealed:
        setPlayAnimation("Idle");
        answer = cheatAnswer;
        setLabel(cheatAnswer, textTipsColor);
        dropCoin();
        hidePupa();
        break;
    case HammerTarget:
        setPlayAnimation("hummer_in");
        // This is what turns the next tap into a strike in btnClickShow; HummerBack takes it away
        // again.
        btnState = BtnState::HummerClick;
        break;
    case LastCell:
        setPlayAnimation("lastBlock");
        break;
    case CoinCell:
        setPlayAnimation("Idle");
        changeSpecial();
        if (Answer) Answer->color = paint(textCompleteColor);
        hidePupa();
        break;
    default:
        break;
    }
}

void Block::InitACtivity(int kind) {
    if (pupaRect) {
        pupaRect->setActive(true);
        pupaRect->rect.anchoredPosition.y = kPupaStart;
        // The wait grows with the board: at 1/60 s a frame, 60 cells give 60 / 60 + 0.2 = 1.2 s.
        float delay = node().scene().time().smoothDeltaTime * static_cast<float>(AllblockCount) + kPupaDelay;
        engine::Node* rect = pupaRect;
        // The tween is started on the cell's node but moves another one, so it holds a handle and
        // does nothing once that node is gone.
        engine::tween::value(node(), kPupaFrom, 0, kPupaTime, [h = rect->handle()](float y) {
            if (h) h->rect.anchoredPosition.y = y;
        }).setDelay(delay);
    }
    isPupa = true;
    // A kind outside 0 to 2 keeps the sprites as they are, yet the cell is still marked as a pupa.
    if (kind >= 0 && kind < kPupaKinds) {
        auto at = static_cast<std::size_t>(kind);
        if (pupa && at < pupaBkgs.size()) pupa->setSprite(pupaBkgs[at]);
        if (stalk && at < stalks.size()) stalk->setSprite(stalks[at]);
    }
}

void Block::setPlayAnimation(std::string_view trigger) {
    if (ani) ani->setTrigger(trigger);
}

void Block::HummerBack() {
    if (type != HammerTarget) return;
    setPlayAnimation("Idle");
    btnState = BtnState::CantClick;
}

void Block::alreadySpecial() {
    dropCoin();
}

void Block::changeSpecial() {
    if (sepcialBg) sepcialBg->setActive(true);
    specialBlock = true;
}

void Block::btnClickShow() {
    // CantClick rules out only the hammer: a cell with stored words still opens them. CloseClick
    // matches neither branch, so the tap is ignored.
    if (btnState == BtnState::CantClick) {
        if (privateDictionary.empty()) return;
        board::playSound("btn_click");
        if (UIGame* game = theBoard()) game->openCellWords(privateDictionary);
    } else if (btnState == BtnState::HummerClick) {
        // One strike a tap: the cell takes no second tap while its strike plays.
        btnState = BtnState::CloseClick;
        setPlayAnimation("hummer_out");
    }
}

void Block::HummerClickCallback() {
    if (UIGame* game = theBoard()) game->btnHummerBack(Index);
}

void Block::creColorTweeen(const std::vector<glm::vec3>& path) {
    tween.kill();
    engine::Sequence& sequence = engine::tween::sequence(node());
    engine::Tween& shake = engine::tween::path(node(), path, kRefuseMoveTime);
    // The delay is 18 times the current frame's length, about 0.3 s at 60 frames a second. It is
    // fixed here and does not follow later frames.
    shake.setEase(engine::Ease::Linear)
        .setDelay(static_cast<float>(kRefuseDelayFrames) * node().scene().time().deltaTime);
    sequence.append(shake);
    if (Bg) {
        // The refusal colour is joined to the shake, and the way back to completeColor is
        // appended, so the cell ends in its solved colour. Without a background only the shake
        // plays.
        sequence.join(backgroundTween(refuseColor, kRefuseColourTime));
        sequence.append(backgroundTween(completeColor, kRefuseColourTime));
    }
    tween = sequence.ref();
}

void Block::clearTween() {
    tween.kill();
    // Killing a tween leaves the colour wherever it had got to, so a solved cell is set straight
    // to its final one.
    if (type == Solved) setBackground(completeColor);
}

void Block::crePromoteColorTween(float times, bool playTween) {
    if (isPromoteTWeen) return;
    // The state changes before any animation, so isRight() is true at once even if the colour
    // waits for the delay. isPromoteTWeen makes further calls do nothing until Init clears it.
    answer = cheatAnswer;
    type = Solved;
    isPromoteTWeen = true;
    if (!playTween || !Bg || !Answer) {
        setBackground(completeColor);
        setLabel(cheatAnswer, textCompleteColor);
    } else {
        engine::Text* label = Answer;
        engine::Node& self = node();
        Answer->setText(cheatAnswer);
        auto labelGet = [label] { return colourOf(label->color); };
        auto labelSet = [label](glm::vec4 c) { label->color = paint(c); };
        engine::Tween& t = backgroundTween(completeColor, tweenTime);
        t.setDelay(times);
        // The label's tweens begin here so that they wait out the same delay as the background.
        // With rate 1 the background takes 0.4 s; the label heads for completeColor, turns to
        // textCompleteColor from 0.22 s to 0.5 s, and shrinks back from 0.4 s to 0.68 s. The
        // callbacks hold plain pointers to the cell and label, which must outlive the tween.
        t.onStart([&self, label, labelGet, labelSet, this] {
            engine::Node& text = label->node();
            engine::tween::scale(text, glm::vec3(testBigScale), textTweenTime);
            engine::tween::color(self, labelGet, labelSet, completeColor, textTweenTime);
            engine::tween::color(self, labelGet, labelSet, textCompleteColor, answerScaleTime)
                .setDelay(textTweenColor);
        });
        t.onComplete(
            [label, this] { engine::tween::scale(label->node(), glm::vec3(testScale), answerScaleTime); });
        tween = t.ref();
    }
    if (node().activeInHierarchy() && sepcialBg) sepcialBg->setActive(false);
    specialBlock = false;
}

// Writes only the label, not answer or type, but isRight() also accepts the label's text, so the
// cell counts as right from here on.
void Block::trickry() {
    setLabel(cheatAnswer, textTipsColor);
}

void Block::setDictionaryAnswer(const std::string& _str) {
    // A word already stored is not added again, so the list opened by a tap shows it once, in the
    // order words were found.
    if (std::find(privateDictionary.begin(), privateDictionary.end(), _str) == privateDictionary.end())
        privateDictionary.push_back(_str);
}

void Block::setRepeatBlockDictionary(const std::string& _str) {
    if (repeatBlock) repeatBlock->setDictionaryAnswer(_str);
}

void Block::GuideChange(bool playTween) {
    // Only the background changes; completeColor and type stay, so a later solve still paints the
    // usual colour.
    const Colour guide{1, 1, 1, kUnsolvedAlpha};
    if (playTween)
        tweenBackground(guide, kGuideTime);
    else
        setBackground(guide);
}

bool Block::isRight() const {
    return answer == cheatAnswer || (Answer && Answer->text() == cheatAnswer);
}
