#include "board/game_letter.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "quote/letter_plate.h"
#include "quote/ui_quote_game.h"

#include <cctype>

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

engine::Routine UIQuoteTutorial::DoInitTutorail(UIQuoteTutorial* self) {
    while (self->GameFieldObj && !self->GameFieldObj->activeInHierarchy())
        co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    self->ClearGameFiled();
    self->InitGameField(0);
    if (!self->_curAnsweList.empty()) self->SetGuideLetters(self->_curAnsweList.front());
}

// A repeated letter sends the finger to the first such letter each time.
void UIQuoteTutorial::SetGuideLetters(const std::string& answer) {
    guideLetters.clear();
    if (!_curLetterPlate) return;
    for (char c : Upper(answer)) {
        for (GameLetter* letter : _curLetterPlate->gameLetters) {
            if (letter->letter() == std::string(1, c)) {
                guideLetters.push_back(letter);
                break;
            }
        }
    }
    if (guideObj) guideObj->setActive(true);
    if (finger && !guideLetters.empty()) {
        finger->setActive(true);
        finger->setParent(&guideLetters.front()->node());
        finger->localPosition = {40, -60, 0};
    }
    _fingerGo = true;
}

void UIQuoteTutorial::OnWon() {
    _fingerGo = false;
    if (finger) {
        finger->setParent(&node());
        finger->setActive(false);
    }
    if (guideObj) guideObj->setActive(false);
}

void UIQuoteTutorial::InitNextGame() {
    ClearGameFiled();
    if (auto* c = UIControl::selfInstance) c->PopStack(StackName());
    node().setActive(false);
    if (!quoteGame) return;
    quoteGame->node().setActive(true);
    quoteGame->Show(false);
    quoteGame->node().scene().routines().start(quoteGame->node(),
                                               DoInitGame(quoteGame, GameUser::Instance().curInLevel));
}
