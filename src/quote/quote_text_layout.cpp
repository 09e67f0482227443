/*
 * Sets a quote as text: its segments become word and blank pieces, and each piece gets a width, a
 * position and a line at the largest tried size that fits the field. SetQuote goes from large to
 * small; TrySize measures the pieces, groups the glued ones and sends each group through a fresh
 * IrregularGridLayout as one item. Each try overwrites the pieces, so those returned belong to the
 * last size tried.
 */
#include "quote/quote_text_layout.h"

#include "engine/render/text_layout.h"

#include <cmath>

namespace {

constexpr float kMeasurePad = 5;
constexpr float kSpaceOfSize = 0.28f; // a word space of the quote face
constexpr float kLineGapOfSize = 0.25f;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

void IrregularGridLayout::RecoverySelf() {
    size = {selfWidth + 30, selfHeight};
    restWidth = 0;
    lineIndex = 0;
}

glm::vec2 IrregularGridLayout::AddItem(glm::vec2 item) {
    // An item wider than the whole line still gets a place, on a line of its own, which is why
    // TrySize compares the width with the field itself.
    if (restWidth < item.x + horizontalOffset) {
        ++lineIndex;
        restWidth = selfWidth;
        size.y += item.y + SpaceY;
    }
    // In a width of 1000 with no offset and SpaceX 16, an item 300 wide lands at -500 and the next
    // at -184. The gap lies above each line: height 40 and SpaceY 20 put the first two middles at
    // -40 and -100.
    const glm::vec2 at{selfWidth - restWidth + horizontalOffset - selfWidth / 2,
                       -((item.y + SpaceY) * static_cast<float>(lineIndex) - item.y / 2)};
    restWidth -= item.x + SpaceX;
    return at;
}

std::vector<QuotePiece> QuotePieces(const std::vector<QuoteSegment>& segments,
                                    const std::vector<std::string>& answers) {
    std::vector<QuotePiece> pieces;
    bool touching = false; // the last character written was not a space
    for (const QuoteSegment& segment : segments) {
        if (segment.isBlank()) {
            if (answers.empty()) continue;
            const auto index =
                std::min<std::size_t>(static_cast<std::size_t>(segment.blank), answers.size() - 1);
            pieces.push_back({answers[index], segment.blank, touching && !pieces.empty()});
            touching = true;
            continue;
        }
        // The text is read byte by byte; the later bytes of a multi-byte character are not spaces,
        // so they join the piece its first byte began. A word never extends a blank: a quotation
        // mark, a blank and a comma written together give three pieces, the last two glued.
        for (char c : segment.text) {
            if (IsSpace(c)) {
                touching = false;
            } else if (touching && !pieces.empty() && pieces.back().blank < 0) {
                pieces.back().text += c;
            } else {
                pieces.push_back({std::string(1, c), -1, touching && !pieces.empty()});
                touching = true;
            }
        }
    }
    return pieces;
}

namespace {

// Groups of glued pieces as [first, end) index pairs.
std::vector<std::pair<std::size_t, std::size_t>> Groups(const std::vector<QuotePiece>& pieces) {
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == 0 || !pieces[i].glued) groups.emplace_back(i, i);
        groups.back().second = i + 1;
    }
    return groups;
}

bool TrySize(std::vector<QuotePiece>& pieces, glm::vec2 field, const QuoteType& type, int size,
             QuoteSetting& out) {
    const float fontSize = static_cast<float>(size);
    IrregularGridLayout flow;
    flow.selfWidth = field.x;
    flow.horizontalOffset = 0;
    flow.SpaceX = fontSize * kSpaceOfSize;
    flow.SpaceY = fontSize * kLineGapOfSize;
    flow.RecoverySelf();
    // The gap is taken out of the item because AddItem adds it again: at size 84 the gap is 21,
    // the item 109.2 and the line pitch 130.2.
    const float itemHeight = fontSize * type.lineHeight - flow.SpaceY;
    bool fits = true;
    for (QuotePiece& piece : pieces)
        piece.width = type.measure(piece.text, size);
    for (const auto& [first, end] : Groups(pieces)) {
        float width = 0;
        for (std::size_t i = first; i < end; ++i)
            width += pieces[i].width;
        fits = fits && width <= field.x;
        glm::vec2 at = flow.AddItem({width, itemHeight});
        at.x += field.x / 2; // from the top-left corner
        for (std::size_t i = first; i < end; ++i) {
            pieces[i].position = at;
            pieces[i].line = flow.lineIndex - 1;
            at.x += pieces[i].width;
        }
    }
    out.fontSize = size;
    out.lineHeight = itemHeight + flow.SpaceY;
    out.lines = flow.lineIndex;
    out.fits = fits && static_cast<float>(flow.lineIndex) * out.lineHeight <= field.y;
    return out.fits;
}

} // namespace

QuoteSetting SetQuote(std::vector<QuotePiece> pieces, glm::vec2 field, const QuoteType& type) {
    QuoteSetting setting;
    for (int size = type.maxSize; size >= type.minSize; size -= 2) {
        if (TrySize(pieces, field, type, size, setting) || size - 2 < type.minSize) break;
    }
    setting.pieces = std::move(pieces);
    return setting;
}

float CalculateLengthOfText(const std::string& message, int fontSize) {
    return engine::glyphAdvances(message, engine::FontFamily::Quote, engine::FontStyle::Normal, fontSize) +
           kMeasurePad;
}

QuoteType DefaultQuoteType() {
    QuoteType type;
    type.measure = CalculateLengthOfText;
    return type;
}
