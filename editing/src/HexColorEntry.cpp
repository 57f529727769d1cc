#include <VoxmereEditing/HexColorEntry.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace VoxmereEditing {

namespace {

    int hexValue(char digit)
    {
        if (digit >= '0' && digit <= '9') {
            return digit - '0';
        }
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    std::uint8_t channel(const std::string& digits, std::size_t at)
    {
        return static_cast<std::uint8_t>(hexValue(digits[at]) * 16 + hexValue(digits[at + 1]));
    }

    // A byte that goes on the character before it.
    bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    // The characters of UTF-8 text, each as its bytes.
    std::vector<std::string_view> characters(std::string_view text)
    {
        std::vector<std::string_view> found;
        std::size_t start = 0;
        for (std::size_t at = 1; at <= text.size(); at++) {
            if (at == text.size() || !continues(text[at])) {
                found.push_back(text.substr(start, at - start));
                start = at;
            }
        }
        return found;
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
    } else if (std::isprint(static_cast<unsigned char>(key)) || static_cast<unsigned char>(key) >= 0x80) {
        typed.push_back(key);
    }
    return std::nullopt;
}

std::optional<VoxmereScene::Color> HexColorEntry::take()
{
    const std::string digits = !typed.empty() && typed[0] == '#' ? typed.substr(1) : typed;
    const auto typedDigits = characters(digits);
    for (const std::string_view digit : typedDigits) {
        if (digit.size() != 1 || hexValue(digit[0]) < 0) {
            refusal = "'" + std::string(digit) + "' is not a hex digit";
            return std::nullopt;
        }
    }
    if (typedDigits.size() != 6) {
        refusal = "a colour needs six hex digits, not " + std::to_string(typedDigits.size());
        return std::nullopt;
    }
    opened = false;
    return VoxmereScene::Color { channel(digits, 0), channel(digits, 2), channel(digits, 4) };
}

std::string HexColorEntry::shownText() const
{
    std::string shown = "Colour in hex: ";
    const auto shownCharacters = characters(typed);
    if (shownCharacters.size() <= longestShown) {
        shown += typed;
    } else {
        // Shortened in the middle, as the status line shortens a file name.
        const std::size_t half = longestShown / 2;
        const auto end = shownCharacters.end() - static_cast<std::ptrdiff_t>(half - 1);
        shown.append(shownCharacters.front().data(), shownCharacters[half].data());
        shown += "\u2026";
        shown.append(end->data(), typed.data() + typed.size());
    }
    if (!refusal.empty()) {
        shown += "  \u00b7  " + refusal;
    }
    return shown;
}

} // namespace VoxmereEditing
