/*
 * Reads a colour typed key by key: open starts with an empty text, press edits it, and enter has
 * take turn it into a colour if it is six hex digits, with or without a # in front. A refused text
 * stays open for correction, and the reason is shown until the next key.
 */
#include <VoxmereEditing/HexColorEntry.h>

#include <cctype>
#include <cstdint>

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

    // Both digits must have passed the check in take. For example, "a0" gives 10 * 16 + 0 = 160.
    std::uint8_t channel(const std::string& digits, std::size_t at)
    {
        return static_cast<std::uint8_t>(hexValue(digits[at]) * 16 + hexValue(digits[at + 1]));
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
        if (!typed.empty()) {
            typed.pop_back();
        }
    } else if (std::isprint(static_cast<unsigned char>(key)) && typed.size() < longestText) {
        typed.push_back(key);
    }
    return std::nullopt;
}

std::optional<VoxmereScene::Color> HexColorEntry::take()
{
    const std::string digits = !typed.empty() && typed[0] == '#' ? typed.substr(1) : typed;
    // Digits are checked before their count, so "12g" is refused for its g and not for its length.
    for (const char digit : digits) {
        if (hexValue(digit) < 0) {
            refusal = std::string("'") + digit + "' is not a hex digit";
            return std::nullopt;
        }
    }
    if (digits.size() != 6) {
        refusal = "a colour needs six hex digits, not " + std::to_string(digits.size());
        return std::nullopt;
    }
    opened = false;
    return VoxmereScene::Color { channel(digits, 0), channel(digits, 2), channel(digits, 4) };
}

std::string HexColorEntry::shownText() const
{
    std::string shown = "Colour in hex: " + typed;
    if (!refusal.empty()) {
        shown += "  \u00b7  " + refusal;
    }
    return shown;
}

} // namespace VoxmereEditing
