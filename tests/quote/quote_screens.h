#pragma once

#include "board/board_pieces.h"
#include "engine/ui/canvas.h"
#include "quote/quote_pieces.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_game.h"
#include "quote_fixture.h"

// The quote mode's screens over the shipped levels, on a canvas of their own, held by the controller as
// the game holds them: the level screen, the tutorial and the chapter list, all closed.
struct QuoteScreens {
    QuoteLevelStore store;
    UIQuoteGame* game = nullptr;
    UIQuoteTutorial* tutorial = nullptr;
    UILevels_Challenge* chapters = nullptr;

    void place(engine::Scene& scene, UIControl& control, glm::ivec2 size) {
        engine::Node& canvas = scene.create("quoteCanvas");
        canvas.add<engine::Canvas>().resize(size);
        quote_test::ReadShipped(scene, canvas, store);
        board::registerBoardPieces(scene);
        control.letterPool = scene.create("letterPool").handle();
        control.gameLetter = board::kLetterTemplate;
        auto& pool = scene.create("QuotePool", &canvas).add<QuoteWordPool>();
        pool.InitPool();
        game = &UIQuoteGame::build(canvas);
        tutorial = &UIQuoteTutorial::build(canvas);
        chapters = &UILevels_Challenge::build(canvas);
        for (UIQuoteGame* screen : {game, static_cast<UIQuoteGame*>(tutorial)}) {
            screen->levels = &store;
            screen->pool = &pool;
            screen->node().setActive(false);
        }
        tutorial->quoteGame = game;
        chapters->levels = &store;
        chapters->quoteGame = game;
        chapters->InitListView();
        control.uiQuoteGame = game;
        control.uIQuoteTutorial = tutorial;
        control.uILevels_Challenge = chapters;
    }
};
