#pragma once

#include <VoxmereScene/Cube.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace VoxmereFormats {

// The palette of the .vox file of some cubes: colour indexes 1 to 255 for the 255 most used colours (among
// equals, the first seen), every other colour taking the index of the nearest of them.
class VoxPalette {
public:
    static constexpr std::size_t size = 255;

    explicit VoxPalette(std::span<const VoxmereScene::Cube> cubes);

    // The index of a colour of the cubes.
    std::uint8_t indexOf(VoxmereScene::Color color) const { return indexOfColor.at(color.rgb()); }
    // The colour a cube of this colour would be saved in, next to the cubes: its own while it is in the palette
    // or the palette has room, the nearest palette colour when the palette is full.
    VoxmereScene::Color savedColor(VoxmereScene::Color color) const;
    bool full() const { return entries.size() == size; }

    // Index i + 1 for entry i.
    const std::vector<VoxmereScene::Color>& colors() const { return entries; }
    std::size_t distinctColors() const { return distinct; }
    // How many of the cubes take a colour other than their own.
    std::size_t changedCubes() const { return changed; }

private:
    std::uint8_t nearest(VoxmereScene::Color color) const;

    std::vector<VoxmereScene::Color> entries;
    std::unordered_map<std::uint32_t, std::uint8_t> indexOfColor;
    std::size_t distinct = 0;
    std::size_t changed = 0;
};

} // namespace VoxmereFormats
