/*
 * Reduces the colours of a scene to the entries a .vox palette can hold. The constructor counts
 * the cubes of each colour, keeps the most used as entries and maps every scene colour to a
 * one-based index, its own or the nearest entry's; savedColor then tells what a colour turns into
 * when saved.
 */
#include <VoxmereFormats/VoxPalette.h>

#include <algorithm>
#include <utility>

namespace VoxmereFormats {

VoxPalette::VoxPalette(std::span<const VoxmereScene::Cube> cubes)
{
    std::vector<std::pair<VoxmereScene::Color, std::size_t>> uses;
    std::unordered_map<std::uint32_t, std::size_t> useOfColor;
    for (const VoxmereScene::Cube& cube : cubes) {
        // uses.size() is the position that a new colour is about to get in uses.
        const auto [found, added] = useOfColor.try_emplace(cube.color.rgb(), uses.size());
        if (added) {
            uses.push_back({ cube.color, 0 });
        }
        uses[found->second].second++;
    }
    // Most used first; among equals, the first seen.
    std::stable_sort(uses.begin(), uses.end(),
                     [](const auto& one, const auto& other) { return one.second > other.second; });
    for (std::size_t index = 0; index < uses.size(); index++) {
        const VoxmereScene::Color color = uses[index].first;
        if (index < size) {
            entries.push_back(color);
            indexOfColor[color.rgb()] = static_cast<std::uint8_t>(index + 1);
        } else {
            // Entries are complete by now, as the kept colours come first in uses.
            indexOfColor[color.rgb()] = nearest(color);
            changed += uses[index].second;
        }
    }
    distinct = uses.size();
}

VoxmereScene::Color VoxPalette::savedColor(VoxmereScene::Color color) const
{
    const auto found = indexOfColor.find(color.rgb());
    if (found != indexOfColor.end()) {
        return entries[found->second - 1u];
    }
    return full() ? entries[nearest(color) - 1u] : color;
}

std::uint8_t VoxPalette::nearest(VoxmereScene::Color color) const
{
    const auto distance = [&](VoxmereScene::Color other) {
        const int red = color.red - other.red;
        const int green = color.green - other.green;
        const int blue = color.blue - other.blue;
        return red * red + green * green + blue * blue;
    };
    // Needs at least one entry. On equal distance the lower index wins, the more used colour.
    std::size_t best = 0;
    for (std::size_t index = 1; index < entries.size(); index++) {
        if (distance(entries[index]) < distance(entries[best])) {
            best = index;
        }
    }
    return static_cast<std::uint8_t>(best + 1);
}

} // namespace VoxmereFormats
