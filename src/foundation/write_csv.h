#pragma once

#include "foundation/singleton.h"

#include <string>
#include <string_view>
#include <vector>

// The CSV writer of the level-regrouping tool. Writing is switched off in the game: each operation
// takes its file and writes nothing.
class WriteCSV : public Singleton<WriteCSV> {
public:
    void WriteNewFile(std::string_view /*path*/, std::string_view /*name*/, std::string_view /*text*/) {}
    void WriteNewFile(std::string_view /*path*/, std::string_view /*name*/,
                      const std::vector<std::string>& /*lines*/) {}
    void WriteNewLine(std::string_view /*path*/, std::string_view /*name*/, std::string_view /*line*/) {}
};
