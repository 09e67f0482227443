/*
 * Declares the component that sits on a crossword cell and holds pointers to the widgets drawing
 * it, its letter, its button state and the lengths of its tweens. buildBlock sets the widget
 * pointers while it builds the cell's node tree; they start null and are borrowed from that tree,
 * so they must not be deleted here. Input arrives through the cell's button, which calls
 * btnClickShow, and through an animator event, which calls HummerClickCallback. The inline setters
 * only store a value and leave the cell's look as it is.
 */
#pragma once

#include "engine/core/node.h"
#include "engine/tween/tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Shape;
class Text;
} // namespace engine

using Colour = glm::vec4;

// One cell of the crossword grid: the letter it must show, its coin mark and pupa, the words through it.
class Block : public engine::Component {
public:
    enum class BtnState { HummerClick = 0, WordClick = 1, CantClick = 2, CloseClick = 3 };
    // Display states every reveal uses.
    enum State {
        Blank = 0,
        Solved = 1,
        Marked = 2,
        Revealed = 3,
        HammerTarget = 4,
        LastCell = 5,
        CoinCell = 6
    };

    // Template references.
    engine::Animator* ani = nullptr;
    engine::Text* Answer = nullptr;
    engine::Shape* Bg = nullptr;
    engine::Node* sepcialBg = nullptr;
    engine::Shape* kuangBg = nullptr;
    engine::Button* btnClick = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Node* pupaRect = nullptr;
    engine::Node* coinStarPos = nullptr;
    std::vector<std::string> stalks, pupaBkgs; // pictures by pupa type 0..2
    engine::Image* stalk = nullptr;
    engine::Image* pupa = nullptr;
    engine::Node* lastBkg = nullptr;

    // Compared with exact equality in shakeWord, both to match cells on one square and to tell a
    // vertical word, so cells on the same square must hold identical values.
    glm::vec2 Findpos{0, 0};
    std::string cheatAnswer;
    std::string answer;
    bool specialBlock = false;
    int type = 0;
    BtnState btnState = BtnState::HummerClick;
    int Index = -1;
    float tarScale = 0;
    float testScale = 0.14f;
    float testBigScale = 0.16f;
    bool isPupa = false;
    Colour completeColor{1, 1, 1, 1};
    Colour refuseColor{1, 1, 1, 1};
    Colour oriColor{1, 1, 1, 0.7f};
    Colour textTipsColor{1, 1, 1, 1};
    Colour textCompleteColor{1, 1, 1, 1};
    Colour textNormalColor{1, 1, 1, 1};
    Colour textPromoteComplete{1, 1, 1, 1};
    engine::TweenRef tween;
    Block* repeatBlock = nullptr;
    bool isPromoteTWeen = false;
    std::vector<std::string> privateDictionary;
    int AllblockCount = 0;
    float lengToShop = 0;
    float rate = 0.6f;
    // The 0.6 is written out in each of these lengths, giving 0.24, 0.168, 0.168 and 0.132;
    // changing rate at run time does not alter them.
    float tweenTime = 0.4f * 0.6f;
    float textTweenTime = 0.28f * 0.6f;
    float answerScaleTime = 0.28f * 0.6f;
    float textTweenColor = 0.22f * 0.6f;

    void awake() override;
    // NOLINTBEGIN(bugprone-reserved-identifier): the cell's published parameter names
    void Init(glm::vec2 _pos, const std::string& _Anser, bool special, Colour _color, int _index,
              float _tarScale, Colour _oriColor, Colour _textTipsColor, Colour _textCompleteColor,
              Colour _textNormalColor, Colour _kuangColor, int _AllblockCount);
    // NOLINTEND(bugprone-reserved-identifier)
    void UpdateAniState(int _type, bool tween);
    void InitACtivity(int type);
    void setAnswer() { answer = cheatAnswer; }
    // Keeps a borrowed pointer, so the other cell must outlive its use here or be replaced with
    // null.
    void setRepeatBlock(Block* bb) { repeatBlock = bb; }
    // cellAnimator sets up the triggers "Idle", "hummer_in", "hummer_out" and "lastBlock"; a new
    // name needs a state and a transition there.
    void setPlayAnimation(std::string_view trigger);
    void setType(int _type) { type = _type; }
    int returnType() const { return type; }
    bool returnSpecial() const { return specialBlock; }
    bool returnIsPupa() const { return isPupa; }
    void HummerBack();
    void alreadySpecial();
    void changeSpecial();
    void btnClickShow();
    void closeBlockBtn() { btnState = BtnState::CloseClick; }
    void HummerClickCallback();
    // shakeWord passes five world positions that begin and end at the cell's own place, so the
    // path brings it home.
    void creColorTweeen(const std::vector<glm::vec3>& path);
    void clearTween();
    void crePromoteColorTween(float times, bool playTween);
    void trickry();
    void setDictionaryAnswer(const std::string& _str);
    void setRepeatBlockDictionary(const std::string& _str);
    void GuideChange(bool tween);
    bool isRight() const;
    void hintEnd() {}
    void getDictionary() {}

    // Corner radius of the frame for a cell scale: it jumps to the full radius at 2.6.
    static float cornerRadius(float scale);
    // The same hue and value at saturation 0.2, opaque.
    static Colour refuseColour(Colour complete);

private:
    void setLabel(const std::string& text, Colour colour);
    void setBackground(Colour colour);
    engine::Tween& backgroundTween(Colour to, float duration);
    void tweenBackground(Colour to, float duration);
    void hidePupa();
    void dropCoin();
};
