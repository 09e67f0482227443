#pragma once

class UIControl;

namespace engine {
class Audio;
class Node;
class Scene;
} // namespace engine

namespace letterwing {

class Game;

// The settings, the music and the sound pool, with the audio controller's items; before anything plays.
void placeSound(engine::Scene& scene, engine::Audio& audio);

// The main canvas's screens in drawing order. The top bar's moves between sibling places 3, 7, 20
// and 30 depend on this order: the board and its background stay below 3, pop-ups sit above 7.
void placeMainScreens(Game& game, engine::Node& main, UIControl& control);

// The board, its level map, the dictionary and the pools; called by placeMainScreens at the board's
// place in the order.
void placeBoard(Game& game, engine::Node& main, UIControl& control);

// The guided first level, over the board, and the praise banner over both.
void placeGuide(engine::Node& main, UIControl& control);
void placePraise(engine::Node& main, UIControl& control);
// The board's dictionary and bonus-word list, above the top bar, and the victory's butterfly entry.
void placeBoardDialogs(Game& game, engine::Node& main, UIControl& control);

// The quote screens, their levels and pools, on the quote canvas.
void placeQuote(Game& game, engine::Node& quote, UIControl& control);
void bindQuoteLinks(UIControl& control);

// The reward-flight overlay on a canvas of its own above the others, and its coin pool; after the main
// and quote screens, whose coins it flies to.
void placeFlights(engine::Scene& scene, UIControl& control);
// The cloud: its local services, the leaderboards, contest and account dialogs; and their links.
void placeCloudScreens(Game& game, engine::Node& main, UIControl& control);
void bindCloudLinks(Game& game, UIControl& control);

// The butterfly places and their screens on the butterfly canvas; the event's poster on the main one.
void placeMeta(Game& game, engine::Node& activity, engine::Node& main, UIControl& control);
void bindMetaLinks(UIControl& control);
// The gift dialogs and the shop, placed with the pop-ups; then their links to the other screens.
void placeGifts(Game& game, engine::Node& main, UIControl& control);
void bindGiftLinks(UIControl& control);
void unbindGiftLinks();
// The ad SDK and the services around it on their own canvas.
void placeAds(Game& game, UIControl& control);
// The reward mail's and update notice's links to the remote values, the store and the app's end.
void bindHomeLinks(Game& game);
void unbindHomeLinks();

} // namespace letterwing
