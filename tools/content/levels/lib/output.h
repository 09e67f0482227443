#pragma once

#include "generator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Sections held in the group folders; later sections are shared by every group.
inline constexpr int kGroupSections = 423;

// Level counts of the sections of each chapter, from "chapter,section1,...,section5" lines.
std::vector<std::vector<int>> readChapterPlan(const std::filesystem::path& file);

// The file name the loader looks for at global section `section` (from 1) of a group.
std::string sectionFileName(Group group, int section);

// The JSON object of one section file: members level_001 onwards.
std::string sectionJson(const std::vector<Level>& levels);

// Writes the "LevelA", "LevelB" and "Level" folders under `out`; `levels` holds every level in order.
void writeLevelFolders(const std::filesystem::path& out, const std::vector<std::vector<int>>& plan,
                       const std::vector<Level>& levels);

struct DictionaryRow {
    std::string key;
    std::string definition;
};

// Writes the table `Word` indexed by its key, replacing any earlier file.
void writeDictionary(const std::filesystem::path& file, const std::vector<DictionaryRow>& rows);

} // namespace content
