#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace content {

// Readable definitions from the lexical database: the commonest parts of speech and senses first, and
// an inflected form through its base word. Hand-written texts win over the database.
class Definitions {
public:
    Definitions(const std::filesystem::path& wordnetDir, std::map<std::string, std::string> handWritten);
    ~Definitions();
    Definitions(const Definitions&) = delete;
    Definitions& operator=(const Definitions&) = delete;

    // Empty when nothing is known of the upper-case `word`.
    std::string define(const std::string& word) const;

    // How often the word, or the base word of an inflected form, was seen in the tagged corpus.
    int familiarity(const std::string& word) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

} // namespace content
