#include <VoxmereEditing/HexColorEntry.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace VoxmereEditing {

namespace {

    // Gives -1 for a character that is no hex digit.
    int hexValue(char digit)
    {
        if (digit >= '0' && digit <= '9') {
            return digit - '0';
        }
        // The inner cast is needed because tolower is undefined for negative char values other
        // than EOF.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    std::uint8_t channel(std::string_view digits, std::size_t at)
    {
        return static_cast<std::uint8_t>(hexValue(digits[at]) * 16 + hexValue(digits[at + 1]));
    }

    // A byte that goes on the character before it.
    bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    // Where the character that starts at a byte of UTF-8 text ends.
    std::size_t characterEnd(std::string_view text, std::size_t start)
    {
        std::size_t end = start + 1;
        while (end < text.size() && continues(text[end])) {
            end++;
        }
        return end;
    }

} // namespace

void HexColorEntry::open()
{
    opened = true;
    typed.clear();
    refusal.clear();
}

std::optional<VoxmereScene::Color> HexColorEntry::press(char key)
{
    if (!opened) {
        return std::nullopt;
    }
    refusal.clear();
    if (key == enter) {
        return take();
    }
    if (key == escape) {
        opened = false;
    } else if (key == backspace) {
        while (!typed.empty() && continues(typed.back())) {
            typed.pop_back();
        }
        if (!typed.empty()) {
            typed.pop_back();
        }
    } else if (std::isprint(static_cast<unsigned char>(key))
               || (static_cast<unsigned char>(key) >= 0x80 && !(typed.empty() && continues(key)))) {
        // Every character starts where a byte does not continue one, so counting those counts characters.
        typed.push_back(key);
    }
    return std::nullopt;
}

std::optional<VoxmereScene::Color> HexColorEntry::take()
{
    const std::string_view digits = std::string_view(typed).substr(!typed.empty() && typed[0] == '#' ? 1 : 0);
    std::size_t count = 0;
    for (std::size_t start = 0; start < digits.size(); count++) {
        const std::size_t end = characterEnd(digits, start);
        if (end - start != 1 || hexValue(digits[start]) < 0) {
            refusal = "'" + std::string(digits.substr(start, end - start)) + "' is not a hex digit";
            return std::nullopt;
        }
        start = end;
    }
    if (count != 6) {
        refusal = "a colour needs six hex digits, not " + std::to_string(count);
        return std::nullopt;
    }
    opened = false;
    return VoxmereScene::Color { channel(digits, 0), channel(digits, 2), channel(digits, 4) };
}

std::string HexColorEntry::shownText() const
{
    std::string shown = "Colour in hex: ";
    if (static_cast<std::size_t>(std::count_if(typed.begin(), typed.end(), [](char byte) { return !continues(byte); }))
        <= longestShown) {
        shown += typed;
    } else {
        // Shortened in the middle, as the status line shortens a file name, to as many characters in all.
        std::size_t head = 0;
        for (std::size_t kept = 0; kept < longestShown / 2; kept++) {
            head = characterEnd(typed, head);
        }
        std::size_t tail = typed.size();
        for (std::size_t kept = 0; kept + 1 < longestShown / 2; kept++) {
            do {
                tail--;
            } while (continues(typed[tail]));
        }
        shown.append(typed, 0, head);
        shown += "\u2026";
        shown.append(typed, tail);
    }
    if (!refusal.empty()) {
        shown += "  \u00b7  " + refusal;
    }
    return shown;
}

} // namespace VoxmereEditing
