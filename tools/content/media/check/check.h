// Shared by the checker's own files: where the content is, and how a failed rule is reported.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace check {

struct Context {
    std::filesystem::path data, plan, scowl, authors;
    int failures = 0;
    void fail(const std::string& what);
    void expect(bool ok, const std::string& what) {
        if (!ok) fail(what);
    }
};

std::string slurp(const std::filesystem::path& file);
std::vector<std::string> lines(const std::string& text);
std::vector<std::string> cells(const std::string& line);
// Relative luminance contrast of two "RRGGBB" colours; -1 when either is not a colour.
double contrastOf(const std::string& a, const std::string& b);

void checkTables(Context& c);
void checkQuotes(Context& c);
void checkScenery(Context& c);
void checkSound(Context& c);

} // namespace check
