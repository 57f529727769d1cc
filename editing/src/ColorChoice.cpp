/*
 * Chooses the current colour from a fixed palette or from a ninth colour taken from elsewhere.
 * While the ninth is current, index keeps the last palette entry, and stepping goes on from there.
 */
#include <VoxmereEditing/ColorChoice.h>

namespace VoxmereEditing {

const std::array<VoxmereScene::Color, ColorChoice::paletteSize> ColorChoice::palette { {
    { 255, 255, 255 },
    { 255, 255, 0 },
    { 0, 255, 255 },
    { 0, 255, 0 },
    { 255, 0, 255 },
    { 255, 0, 0 },
    { 0, 0, 255 },
    { 0, 0, 0 },
} };

const VoxmereScene::Color& ColorChoice::current() const { return ninthCurrent ? *ninthColor : palette[index]; }

void ColorChoice::step(int direction)
{
    if (direction == 0) {
        return;
    }
    ninthCurrent = false;
    // Going back adds one less than the size, so the sum never drops below zero: from 0 among 8
    // entries, (0 + 7) % 8 = 7.
    index = (index + (direction > 0 ? 1 : paletteSize - 1)) % paletteSize;
}

void ColorChoice::select(std::size_t entry)
{
    if (entry < paletteSize) {
        index = entry;
        ninthCurrent = false;
    }
}

bool ColorChoice::selectNinth()
{
    ninthCurrent = ninthColor.has_value();
    return ninthCurrent;
}

void ColorChoice::take(const VoxmereScene::Color& color)
{
    ninthColor = color;
    ninthCurrent = true;
}

} // namespace VoxmereEditing
