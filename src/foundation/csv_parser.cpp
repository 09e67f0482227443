/*
 * Cuts comma-separated text into lines, cells and column numbers, and converts cell text to
 * numbers and bools. ParseHeader uses the same cell splitter as the data lines, so header and data
 * columns count alike. Lines returns views into the caller's text, which must outlive them, while
 * cells are copied strings. The converters return false on failure and leave the output as it was.
 */
#include "foundation/csv_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <spdlog/spdlog.h>

namespace {

bool isSpace(char c) {
    // The cast matters: std::isspace is undefined for negative char values, such as bytes of UTF-8
    // text where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool endsCell(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view t) {
    while (!t.empty() && isSpace(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isSpace(t.back()))
        t.remove_suffix(1);
    return t;
}

// Invariant-culture number: optional blanks and sign around plain digits (and a "." fraction).
template <class N> bool readNumber(std::string_view text, N& out) {
    text = trim(text);
    // std::from_chars takes a minus sign but no plus, so a leading plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    N value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12" passes, while "12x" and "1 2" fail, as does a
    // value out of range for N.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// A cell that runs up to the next comma; returns where it ends.
std::size_t plainCell(std::string_view line, std::size_t pos, std::vector<std::string>& cells) {
    std::size_t end = pos;
    while (end < line.size() && !endsCell(line[end]))
        ++end;
    cells.emplace_back(line.substr(pos, end - pos));
    return end;
}

} // namespace

std::vector<std::string_view> CsvParser::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // A \r\n pair counts as one break, so "a\r\n\r\nb" gives "a", "" and "b"; a break at the
        // very end adds no empty line.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// Expects one line without its break, as Lines cuts it. The line a,,b gives three cells with an
// empty middle one; the line a, gives just one, since the loop ends with the text.
std::vector<std::string> CsvParser::EnumerateCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (endsCell(line[pos])) {
            cells.emplace_back();
        } else if (line[pos] == '"') {
            // The longest run of non-quotes and quote pairs that a closing quote follows.
            std::vector<std::size_t> ends;
            std::size_t p = pos + 1;
            while (p < line.size()) {
                if (line[p] != '"')
                    p += 1;
                else if (p + 1 < line.size() && line[p + 1] == '"')
                    p += 2;
                else
                    break;
                ends.push_back(p);
            }
            // Searched from the back to get the longest cell: for the line "a""b" the recorded
            // ends are 2, 4 and 5, and the quote at 5 closes it, giving a""b.
            auto close = std::find_if(ends.rbegin(), ends.rend(),
                                      [&](std::size_t e) { return e < line.size() && line[e] == '"'; });
            if (close != ends.rend()) {
                cells.emplace_back(line.substr(pos + 1, *close - pos - 1));
                pos = *close + 1;
            } else {
                // Nothing closes the quote, or nothing stands between the quotes, so the text is
                // kept as a plain cell, quote marks included.
                pos = plainCell(line, pos, cells);
            }
        } else {
            pos = plainCell(line, pos, cells);
        }
        if (pos < line.size() && line[pos] == ',') ++pos;
    }
    return cells;
}

std::vector<std::pair<std::string, int>> CsvParser::ParseHeader(std::string_view line) {
    std::vector<std::pair<std::string, int>> columns;
    auto cells = EnumerateCsvLine(line);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view name = trim(cells[i]);
        // Skipped columns still use up a number: "id,#note,name" gives id 0 and name 2.
        if (!name.empty() && name.front() == '#') continue;
        std::string key = RemoveSpaces(name);
        auto found =
            std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.first == key; });
        // For a repeated name the last column wins but keeps the first one's place in the list.
        if (found != columns.end())
            found->second = static_cast<int>(i);
        else
            columns.emplace_back(std::move(key), static_cast<int>(i));
    }
    return columns;
}

bool CsvParser::sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string CsvParser::cell(std::string text) {
    // The array has no terminating zero, so the view needs its length given.
    if (text.find_first_of(std::string_view{quotedChars, std::size(quotedChars)}) == std::string::npos)
        return text;
    return '"' + text + '"';
}

bool CsvParser::ParseString(const std::string& text, int& out) {
    return readNumber(text, out);
}
bool CsvParser::ParseString(const std::string& text, long long& out) {
    return readNumber(text, out);
}
bool CsvParser::ParseString(const std::string& text, float& out) {
    return readNumber(text, out);
}
bool CsvParser::ParseString(const std::string& text, double& out) {
    return readNumber(text, out);
}

bool CsvParser::ParseString(const std::string& text, bool& out) {
    std::string_view t = trim(text);
    if (sameName(t, "true"))
        out = true;
    else if (sameName(t, "false"))
        out = false;
    else
        return false;
    return true;
}

std::string CsvParser::RemoveSpaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (!isSpace(c)) out.push_back(c);
    }
    return out;
}

void CsvParser::warn(std::string_view format, std::string_view line) {
    spdlog::warn(fmt::runtime(format), line);
}

void CsvParser::logError(const std::string& why) {
    // Passed as an argument, so braces in the text are not read as format fields.
    spdlog::error("{}", why);
}
