#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

class Block;
class UIGame;
class UITipsBanner;
namespace engine {
class Node;
} // namespace engine

// What the board screen asks of the controller and the screens around it. A screen that is not in the
// game is skipped.
namespace board {

std::vector<engine::Node*> takeFlyTexts(int n); // nodes carrying a text label
void returnFlyText(engine::Node& text);
std::vector<engine::Node*> takeCoins(int n);
void returnCoin(engine::Node& coin);
engine::Node* coinLayer(); // over the dialogs, where the reward coins fly
engine::Node* topShop();   // the top bar's shop, where coins land

// One coin from a cell to the top bar, leaving after `delay`; its path bends further the higher its
// `index` among the coins of one word.
void coinFly(glm::vec3 from, float time, float delay, int index);
// The cell's pupa flies to the event badge; without a flight the board counts it at once.
void pupaFly(UIGame& game, Block& cell);
// Whether pupae can fly from the victory panel into the butterfly at all.
bool victoryPupaFlights();
void victoryPupaFly(glm::vec3 from, glm::vec3 to, bool isStar, float delay, int type, int index, bool isEnd);

UITipsBanner* tipsBanner();
void rankUpBubble(int state);
// The shop, opened when a tool cannot be paid; `closed` runs when it closes.
void openShop(std::function<void()> closed);
// The piggy bank shown and introduced; `closed` runs once when it closes, at once without a bank.
void openPiggyBank(std::function<void()> closed);
void rateCheck();

} // namespace board
