#pragma once

// The tables behind the benchmarks of the full hero and item lists: heroes with two skills, equipment of every slot.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zelt::bench {

inline constexpr int HERO_KINDS = 24;
inline constexpr int EQUIP_KINDS = 60;

/// A table of `columns` integer columns but for the text ones, one row per key.
inline std::string table(int columns, const std::vector<int>& texts, const std::vector<std::vector<std::string>>& rows)
{
    std::string out;
    for (int column = 0; column < columns; ++column)
        out += (column ? "\t" : "") + std::string("c") + std::to_string(column);
    out += "\n";
    for (int column = 0; column < columns; ++column) {
        const bool isText = std::find(texts.begin(), texts.end(), column) != texts.end();
        out += (column ? "\t" : "") + std::string(isText ? "STRING" : "INT");
    }
    out += "\n";
    for (const auto& row : rows) {
        for (int column = 0; column < columns; ++column)
            out += (column ? "\t" : "") + (static_cast<size_t>(column) < row.size() ? row[column] : std::string("0"));
        out += "\n";
    }
    return out;
}

/// Writes HeroAttr, Equip and Skill tables into `folder`.
inline void writeListTables(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::vector<std::vector<std::string>> heroes, equip, skills;
    for (int id = 1; id <= HERO_KINDS; ++id) {
        std::vector<std::string> row(46, "10");
        row[0] = std::to_string(id);
        row[2] = "Hero";
        row[38] = "501";
        row[40] = "502";
        row[45] = "hero.pvr";
        heroes.push_back(row);
    }
    for (int id = 0; id < EQUIP_KINDS; ++id) {
        std::vector<std::string> row(45, "5");
        row[0] = std::to_string(10010000 + id);
        row[1] = "Blade";
        row[2] = "blue";
        row[3] = "sharp";
        row[4] = "blade.png";
        row[7] = std::to_string(1 + id % 6);
        row[44] = "-1";
        equip.push_back(row);
    }
    for (const char* id : {"501", "502"})
        skills.push_back({id, "0", "Skill", "2"});
    std::ofstream(folder / "HeroAttr.tab") << table(46, {2, 45}, heroes);
    std::ofstream(folder / "Equip.tab") << table(45, {1, 2, 3, 4, 44}, equip);
    std::ofstream(folder / "Skill.tab") << table(64, {2, 4}, skills);
}

/// The GUID of the index-th item of the list.
inline uint64_t itemGuid(int index)
{
    return 0x0000000200000000ull + static_cast<uint64_t>(index);
}

} // namespace zelt::bench
