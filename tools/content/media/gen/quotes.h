#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace media {

struct QuoteOptions {
    std::filesystem::path out, fortunes, scowl;
    std::filesystem::path dictionary; // the dictionary whose quotations are the reserve
    std::filesystem::path authors;    // the author table
    std::filesystem::path read;       // fingerprints of quotations read by hand and found fit
    std::filesystem::path review;     // where to list the quotations still to read; may be empty
    std::vector<std::string> sources; // fortune files, best first
};

// QuoteLevel/QuoteGuide.json (levels 0 to 3) and QuoteLevel/VelmorQuote.json (levels 4 to 2003).
void makeQuotes(const QuoteOptions& options);

} // namespace media
