#pragma once

class UIControl;

namespace engine {
class Node;
}

namespace letterwing {

class Game;

// The main canvas's screens in drawing order. The top bar's moves between sibling places 3, 7, 20
// and 30 depend on this order: the board and its background stay below 3, pop-ups sit above 7.
void placeMainScreens(Game& game, engine::Node& main, UIControl& control);

// The board, its level map, the dictionary and the pools; called by placeMainScreens at the board's
// place in the order.
void placeBoard(Game& game, engine::Node& main, UIControl& control);

// The quote screens, their levels and pools, on the quote canvas.
void placeQuote(Game& game, engine::Node& quote, UIControl& control);
void bindQuoteLinks(UIControl& control);
void unbindQuoteLinks();

// The links between the placed screens, the board and the controller.
void bindScreenLinks(UIControl& control);
// Drops the screens' class-wide links, which would otherwise outlive the game they point into.
void unbindScreenLinks();

// The ad SDK and the services around it on their own canvas, and the controller's ad links.
void placeAds(Game& game, UIControl& control);

} // namespace letterwing
