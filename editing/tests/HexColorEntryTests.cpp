#include <VoxmereEditing/HexColorEntry.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using VoxmereEditing::HexColorEntry;
using VoxmereScene::Color;

struct EntryCase {
    const char* name;
    // \b Backspace, \r Enter, \x1b Escape.
    std::string keys;
    // The last colour press() returned for the row's keys, or nullopt if none of them gave one.
    std::optional<Color> taken;
    bool openAfter;
    std::string shown;
};

TEST(HexColorEntry, TakesSixHexDigitsAndSaysWhyOtherwise)
{
    const std::vector<EntryCase> cases {
        { "with a hash", "#8B4513\r", Color { 0x8B, 0x45, 0x13 }, false, "Colour in hex: #8B4513" },
        { "lower case, no hash", "8b4513\r", Color { 0x8B, 0x45, 0x13 }, false, "Colour in hex: 8b4513" },
        { "every bit", "fe01ff\r", Color { 0xFE, 0x01, 0xFF }, false, "Colour in hex: fe01ff" },
        { "a slip taken back", "8B45133\b\r", Color { 0x8B, 0x45, 0x13 }, false, "Colour in hex: 8B4513" },
        { "backspace on nothing", "\b\b000000\r", Color { 0, 0, 0 }, false, "Colour in hex: 000000" },
        { "too short", "#8B45\r", std::nullopt, true,
          "Colour in hex: #8B45  \u00b7  a colour needs six hex digits, not 4" },
        { "too long", "1234567\r", std::nullopt, true,
          "Colour in hex: 1234567  \u00b7  a colour needs six hex digits, not 7" },
        { "nothing", "\r", std::nullopt, true, "Colour in hex:   \u00b7  a colour needs six hex digits, not 0" },
        { "not a digit", "8B451G\r", std::nullopt, true, "Colour in hex: 8B451G  \u00b7  'G' is not a hex digit" },
        { "a second hash", "##8B4513\r", std::nullopt, true,
          "Colour in hex: ##8B4513  \u00b7  '#' is not a hex digit" },
        { "the reason goes with the next key", "#8B45\r1", std::nullopt, true, "Colour in hex: #8B451" },
        { "fixed after a refusal", "#8B45\r13\r", Color { 0x8B, 0x45, 0x13 }, false, "Colour in hex: #8B4513" },
        { "escape closes", "#8B4513\x1b", std::nullopt, false, "Colour in hex: #8B4513" },
        { "keys after closing are ignored",
          "\x1b"
          "123456\r",
          std::nullopt, false, "Colour in hex: " },
        { "seventeen are counted", std::string(17, 'a') + "\r", std::nullopt, true,
          "Colour in hex: " + std::string(17, 'a') + "  \u00b7  a colour needs six hex digits, not 17" },
        { "a letter beyond ASCII is named", "\u00e98B4513\r", std::nullopt, true,
          "Colour in hex: \u00e98B4513  \u00b7  '\u00e9' is not a hex digit" },
        { "full-width digits are named", "\uff18\uff22\r", std::nullopt, true,
          "Colour in hex: \uff18\uff22  \u00b7  '\uff18' is not a hex digit" },
        { "backspace takes a whole character back", "8B4513\u00e9\b\r", Color { 0x8B, 0x45, 0x13 }, false,
          "Colour in hex: 8B4513" },
        { "a byte that continues no character types nothing",
          "\x80\x80"
          "8B4513\r",
          Color { 0x8B, 0x45, 0x13 }, false, "Colour in hex: 8B4513" },
        { "other control characters type nothing", "8B\n45\t13\r", Color { 0x8B, 0x45, 0x13 }, false,
          "Colour in hex: 8B4513" },
        { "a long text is shown shortened in the middle", "0123456789abcdef\u00e9ABCDEFGHIJKLMNOPQRSTUVWXYZ",
          std::nullopt, true, "Colour in hex: 0123456789abcdef\u2026LMNOPQRSTUVWXYZ" },
    };
    for (const EntryCase& row : cases) {
        HexColorEntry entry;
        entry.open();
        std::optional<Color> taken;
        for (const char key : row.keys) {
            if (auto color = entry.press(key)) {
                taken = color;
            }
        }
        EXPECT_EQ(taken, row.taken) << row.name;
        EXPECT_EQ(entry.isOpen(), row.openAfter) << row.name;
        EXPECT_EQ(entry.shownText(), row.shown) << row.name;
    }
}

TEST(HexColorEntry, AHugePasteIsCountedWholeAndShownShort)
{
    HexColorEntry entry;
    entry.open();
    for (int typed = 0; typed < 1'000'000; typed++) {
        entry.press('\xc3');
        entry.press('\xa9');
    }
    entry.press(HexColorEntry::backspace);
    entry.press('0');
    entry.press(HexColorEntry::enter);
    EXPECT_EQ(entry.problem(), "'\u00e9' is not a hex digit");
    EXPECT_EQ(entry.text().size(), 1'999'999u);

    const std::string digits(1'000'001, '0');
    entry.open();
    for (const char digit : digits) {
        entry.press(digit);
    }
    entry.press(HexColorEntry::enter);
    EXPECT_EQ(entry.shownText(), "Colour in hex: " + std::string(16, '0') + "\u2026" + std::string(15, '0')
                                     + "  \u00b7  a colour needs six hex digits, not 1000001");
}

TEST(HexColorEntry, OpeningStartsAfresh)
{
    HexColorEntry entry;
    EXPECT_FALSE(entry.isOpen());
    EXPECT_EQ(entry.press('1'), std::nullopt);
    entry.open();
    // Looping over a std::string leaves out the terminating null that looping over the bare
    // literal would send as a key.
    for (const char key : std::string("12\r")) {
        entry.press(key);
    }
    // Without a reason standing here, the check that opening clears it would prove nothing.
    ASSERT_FALSE(entry.problem().empty());
    entry.open();
    EXPECT_TRUE(entry.isOpen());
    EXPECT_EQ(entry.text(), "");
    EXPECT_EQ(entry.problem(), "");
}

} // namespace
