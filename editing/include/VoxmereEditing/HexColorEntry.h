#pragma once

#include <VoxmereScene/Color.h>

#include <cstddef>
#include <optional>
#include <string>

namespace VoxmereEditing {

// A colour typed as six hex digits, "8B4513" or "#8B4513". Keys come one at a time: a character types
// itself, Backspace takes the last one back, Enter takes a good entry (and closes) or says why it is not one
// (and stays open), Escape closes.
class HexColorEntry {
public:
    static constexpr char backspace = '\b';
    static constexpr char enter = '\r';
    static constexpr char escape = '\x1b';
    // More is never a colour; the entry stops growing there.
    static constexpr std::size_t longestText = 16;

    // Empty and open.
    void open();
    bool isOpen() const { return opened; }
    // The colour when Enter takes the entry; ignored while closed.
    std::optional<VoxmereScene::Color> press(char key);

    const std::string& text() const { return typed; }
    // Why Enter did not take the entry; empty once another key is pressed.
    const std::string& problem() const { return refusal; }
    // What the entry shows: "Colour in hex: #8B45", and the problem after it when there is one.
    std::string shownText() const;

private:
    std::optional<VoxmereScene::Color> take();

    bool opened = false;
    std::string typed;
    std::string refusal;
};

} // namespace VoxmereEditing
