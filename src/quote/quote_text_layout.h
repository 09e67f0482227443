#pragma once

#include "quote/quote_level_data.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

// The flow of the quote: rectangles set left to right in lines of `selfWidth`, a new line starting when
// the next one does not fit. Positions are of each item's left-middle point, from the layout's top
// centre, y up.
struct IrregularGridLayout {
    float selfWidth = 1000;
    float selfHeight = 40; // with no line
    float SpaceX = 16;
    float SpaceY = 20;
    float horizontalOffset = 10;
    float restWidth = 0;
    int lineIndex = 0;
    glm::vec2 size{selfWidth + 30, selfHeight};

    void RecoverySelf();
    glm::vec2 AddItem(glm::vec2 item);
};

// One word label or blank of the quote. A piece written against its neighbour with no space between
// (a comma after a blank, a quotation mark before one) is glued to it and never parted from it.
struct QuotePiece {
    std::string text; // the word, or the blank's answer
    int blank = -1;
    bool glued = false; // to the piece before
    float width = 0;
    glm::vec2 position{0, 0}; // left-middle, from the field's top-left corner, y up
    int line = 0;
};

std::vector<QuotePiece> QuotePieces(const std::vector<QuoteSegment>& segments,
                                    const std::vector<std::string>& answers);

// The set quote: the largest type size at which every line fits the field's width and all lines its
// height; at the smallest size `fits` tells whether it did.
struct QuoteSetting {
    int fontSize = 0;
    float lineHeight = 0;
    int lines = 0;
    bool fits = false;
    std::vector<QuotePiece> pieces;
};

struct QuoteType {
    int maxSize = 84, minSize = 36;
    float lineHeight = 1.55f; // of the size; room for the underline and hint letters
    // The width of a text at a size, as CalculateLengthOfText measures it.
    std::function<float(const std::string& text, int size)> measure;
};

QuoteSetting SetQuote(std::vector<QuotePiece> pieces, glm::vec2 field, const QuoteType& type);

// Glyph advances of the quote face plus 5.
float CalculateLengthOfText(const std::string& message, int fontSize);
QuoteType DefaultQuoteType();
