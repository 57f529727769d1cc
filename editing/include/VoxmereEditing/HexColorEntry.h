#pragma once

#include <VoxmereScene/Color.h>

#include <cstddef>
#include <optional>
#include <string>

namespace VoxmereEditing {

// A colour typed as six hex digits, "8B4513" or "#8B4513". What is typed comes as UTF-8 text, a byte at a
// time: a character types itself, whatever it is, so that a wrong one can be named; Backspace takes the last
// character back, Enter takes a good entry (and closes) or says why it is not one (and stays open), Escape
// closes. Other control characters type nothing.
class HexColorEntry {
public:
    static constexpr char backspace = '\b';
    static constexpr char enter = '\r';
    static constexpr char escape = '\x1b';
    // Past this many characters the entry shows its beginning and end only, though it keeps and counts them all.
    static constexpr std::size_t longestShown = 32;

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
