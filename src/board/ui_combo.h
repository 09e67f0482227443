#pragma once

#include "foundation/ui_dialog.h"

#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
class RandomSource;
class Shape;
class Text;
} // namespace engine

// The praise banner over the board ("AMAZING!", "GREAT!"...): shown once after loading, its root is
// active only while a banner plays; it decides per found word, by length, crossing and chance, whether
// a banner plays and which text.
class UICombo : public VelmorGame::UIDialog {
public:
    using Colour = glm::vec4;

    // Template references.
    engine::Shape* titleBg = nullptr;
    engine::Animator* animator = nullptr; // "show" and "close"
    engine::Text* infroTest = nullptr;
    engine::Node* rectTransform = nullptr;

    bool isPlaying = false;
    float baseRate = 0;
    std::string ExtarCoinAnswer;
    bool isWin = false;
    int leng = 0;
    std::string spectacular = "SPECTACULAR!";
    std::string wellDone = "WELLDONE!";
    std::string IMPRESSIVE = "IMPRESSIVE!";
    std::string EXCELLENT = "EXCELLENT!";
    std::string AMAZING = "AMAZING!";
    std::string PERFEXT = "PERFECT!";
    std::string OUTSTANDING = "OUTSTANDING";
    std::string NICE = "NICE!";
    std::string GREAT = "GREAT!";
    int maxCobooNum = 0;
    int nowUseCombo = 0;
    std::string maxLengStr;
    int maxLeng = 0;
    int secLeng = 0;
    std::map<std::string, int> comboPool;
    std::vector<std::string> nowPoolIndex;
    std::vector<int> randomIndex;
    bool isInit = false;
    int normalChance = 0;
    int bigChance = 0;

    void start() override { firstInit(); }
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;

    void firstInit();
    void Init(Colour color, int specialBlock, const std::vector<std::string>& answerList,
              const std::string& ExtraWord);
    void checkProcress(const std::string& answer, const std::string& lastOpera, bool isCross);
    void starAni(const std::string& info, int length);
    std::string returnOneNamd();
    std::string returnLastName() const;
    int returnLastLeng() const;
    bool returnIsshow(int chance);
    void randomPool();
    void stopAni();
    void aniEnd() { isPlaying = false; }
    // The banner's own animation has ended: nothing shows until the next banner.
    void bannerEnded();
    void setFinishGame() { isWin = true; }
    void aniInit();
    void addComboNumber() {}

    // A shuffled copy: each element in turn goes in at a uniform place among those already in.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list, engine::RandomSource& random);

    // Places the banner, hidden, on the canvas.
    static UICombo& build(engine::Node& canvas);

private:
    engine::RandomSource& random();
};

// The banner's own piece whose animation plays the praise sound.
class textCombo : public engine::Component {
public:
    void playMusic();
};
