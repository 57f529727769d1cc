#pragma once

#include <VoxmereScene/Color.h>

#include <array>
#include <cstddef>
#include <optional>

namespace VoxmereEditing {

// The current colour: one of the palette's eight, or a ninth one picked from a cube or typed. The wheel steps
// round the eight from the entry that was current before the ninth was taken.
class ColorChoice {
public:
    static constexpr std::size_t paletteSize = 8;
    // White, yellow, cyan, green, magenta, red, blue, black.
    static const std::array<VoxmereScene::Color, paletteSize> palette;

    const VoxmereScene::Color& current() const;
    // The palette entry the wheel steps from; current unless the ninth colour is.
    std::size_t paletteIndex() const { return index; }
    bool isNinthCurrent() const { return ninthCurrent; }
    // None until a colour is picked or typed.
    const std::optional<VoxmereScene::Color>& ninth() const { return ninthColor; }

    // One wheel notch: the next entry for a positive step, the one before for a negative one, round the eight.
    void step(int direction);
    // An entry of the palette, 0 to 7; others are ignored.
    void select(std::size_t entry);
    // The ninth colour again; false when there is none yet.
    bool selectNinth();
    // A colour picked from a cube or typed: it becomes the ninth and the current one.
    void take(const VoxmereScene::Color& color);

private:
    std::size_t index = 0;
    bool ninthCurrent = false;
    std::optional<VoxmereScene::Color> ninthColor;
};

} // namespace VoxmereEditing
