// media_check --data DIR --plan FILE --scowl DIR --authors FILE: checks the quotes, tables, scenery and
// sounds.
#include "check.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>

namespace check {

// Limits the printed messages, not the count: with 1200 failures, 1000 are shown and 1200 are
// reported at the end.
constexpr int kShownFailures = 1000;

void Context::fail(const std::string& what) {
    if (++failures <= kShownFailures) std::fprintf(stderr, "FAIL %s\n", what.c_str());
}

// A file that cannot be opened yields an empty string, not an error. Binary mode keeps byte
// offsets exact for the WAV reader.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Blank lines are kept as empty entries, so positions match the file. "a\r\nb\n" gives "a" and
// "b".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// There is always at least one cell, and "a,,b" gives three. Quotes have no special meaning, so a
// comma inside them still splits.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out(1);
    for (char ch : line) {
        if (ch == ',')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

namespace {
// Undoes the sRGB curve: "80" is 128 / 255, about 0.50, and comes out near 0.22. The text must be
// hex, since stoi throws otherwise.
double channel(const std::string& hex, int at) {
    double v = std::stoi(hex.substr(static_cast<std::size_t>(at), 2), nullptr, 16) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(const std::string& hex) {
    return 0.2126 * channel(hex, 0) + 0.7152 * channel(hex, 2) + 0.0722 * channel(hex, 4);
}
bool isHex(const std::string& s) {
    return s.size() == 6 && s.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}
} // namespace

// The lighter colour goes on top, so argument order does not matter. Results run from 1 for equal
// colours to 21 for black on white.
double contrastOf(const std::string& a, const std::string& b) {
    if (!isHex(a) || !isHex(b)) return -1;
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace check

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    // Reads flag and value pairs; a last flag without a value is ignored, and the check below then
    // catches it if it was needed.
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    check::Context c{args["--data"], args["--plan"], args["--scowl"], args["--authors"]};
    if (c.data.empty() || c.plan.empty() || c.scowl.empty() || c.authors.empty()) {
        std::fprintf(stderr, "usage: media_check --data DIR --plan FILE --scowl DIR --authors FILE\n");
        return 2;
    }
    for (auto step : {check::checkTables, check::checkQuotes, check::checkScenery, check::checkSound}) {
        // Caught per step, so unreadable content counts as one failure and the remaining checks
        // still run.
        try {
            step(c);
        } catch (const std::exception& e) {
            c.fail(std::string("unreadable content: ") + e.what());
        }
    }
    std::fprintf(stderr, "%s: %d failures\n", c.failures ? "FAILED" : "passed", c.failures);
    return c.failures ? 1 : 0;
}
