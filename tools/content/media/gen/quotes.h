#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace media {

struct QuoteOptions {
    std::filesystem::path out, fortunes, scowl;
    std::vector<std::string> sources; // fortune files, best first
};

// QuoteLevel/QuoteGuide.json (levels 0 to 3) and QuoteLevel/VelmorQuote.json (levels 4 to 2003).
void makeQuotes(const QuoteOptions& options);

} // namespace media
