#include "app/assembly_parts.h"
#include "app/game.h"
#include "board/game_map.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "platform/device.h"
#include "quote/quote_level_data.h"
#include "quote/quote_pieces.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_bg.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"
#include "services/analytics/ta_event.h"

namespace letterwing {
namespace {

// The quote levels live as long as the scene that reads them.
class QuoteLevels : public engine::Component {
public:
    QuoteLevelStore store;
};

} // namespace

void placeQuote(Game& game, engine::Node& quote, UIControl& control) {
    engine::Scene& scene = game.scene();
    QuoteLevels& levels = scene.create("QuoteLevels").add<QuoteLevels>();
    levels.store.source = QuoteLevelStore::FolderLoader(game.device().resourceFolder());
    engine::Node& pools = scene.create("QuotePools");
    pools.setActive(false);
    QuoteWordPool& pool = pools.add<QuoteWordPool>();
    control.quoteLevels = &levels.store;
    control.QuotePool = &pool;

    // Drawing order: the background, the two quote screens, the bar over them, then the chapter list,
    // which covers the bar.
    control.uIQuoteBg = &UIQuoteBg::build(quote);
    UIQuoteGame& game_ = UIQuoteGame::build(quote);
    UIQuoteTutorial& tutorial = UIQuoteTutorial::build(quote);
    UIQuoteTop& top = UIQuoteTop::build(quote);
    UILevels_Challenge& chapters = UILevels_Challenge::build(quote);
    for (UIQuoteGame* screen : {static_cast<UIQuoteGame*>(&game_), static_cast<UIQuoteGame*>(&tutorial)}) {
        screen->levels = &levels.store;
        screen->pool = &pool;
    }
    // Hidden until the player enters a quote; they show themselves.
    for (engine::Node* root : {&control.uIQuoteBg->node(), &game_.node(), &tutorial.node(), &top.node()})
        root->setActive(false);
    game_.quoteTop = &top;
    tutorial.quoteGame = &game_;
    chapters.levels = &levels.store;
    chapters.quoteGame = &game_;
    // Built before the levels are read: its rows bind when they are shown.
    chapters.InitListView();
    control.uiQuoteGame = &game_;
    control.uIQuoteTutorial = &tutorial;
    control.uILevels_Challenge = &chapters;
}

void bindQuoteLinks(UIControl& control) {
    // The level loader's last step reads the quotes and fills their pools; without it they are read at
    // once.
    if (!control.gameMap) {
        control.ReadQuoteLevelData();
        if (control.QuotePool) control.QuotePool->InitPool();
        VelmorGame::TAEvent::SendUserProps(VelmorGame::TAEventType::SET, "quote_unlock_level",
                                           static_cast<long long>(GameUser::Instance().quoteUnlockLevel));
    }
}

} // namespace letterwing
