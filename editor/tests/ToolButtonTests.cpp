#include <Voxmere/ToolButton.h>

#include <VoxmereEditing/ToolTable.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using Voxmere::ToolButton;
using VoxmereEditing::ToolTable;

// A button presses a key that runs the tool it names, and every tool a key runs has its button.
TEST(ToolButton, EveryButtonPressesAKeyOfItsOwnTool)
{
    const auto buttons = ToolButton::ofToolTable();
    std::set<const ToolTable::Row*> pressed;
    for (const auto& button : buttons) {
        const auto* row = ToolTable::forKey(button.key);
        ASSERT_NE(row, nullptr) << button.key;
        EXPECT_NE(std::find(row->keys.begin(), row->keys.end(), button.key), row->keys.end()) << button.key;
        EXPECT_TRUE(pressed.insert(row).second) << "two buttons for the row of " << button.key;
        EXPECT_FALSE(button.label.empty()) << button.key;
    }
    for (const auto& row : ToolTable::rows()) {
        const bool colorKey = &row == ToolTable::forKey("1");
        if (row.action && !row.keys.empty() && !colorKey) {
            EXPECT_TRUE(pressed.count(&row)) << "no button for " << row.keys.front();
        }
    }
    EXPECT_FALSE(pressed.count(ToolTable::forKey("1")));
}

// Keys that share a help line each take their part of it.
TEST(ToolButton, KeysSharingAHelpLineTakeTheirPart)
{
    const struct {
        const char* key;
        const char* keyText;
        const char* label;
    } cases[] = {
        { "f", "F", "fill the box" },
        { "h", "H", "only its six sides" },
        { "Shift+h", "Shift+H", "only its four walls" },
        { "g", "G", "hide / show the ground grid" },
        { "q", "Q", "shade corners or not" },
        { "F12", "F12", "save the scene as a picture" },
        { "Shift+F12", "Shift+F12", "with the view aids" },
        { "Tab", "Tab", "aim on / off" },
        { "Ctrl+z", "Ctrl+Z", "undo" },
    };
    const auto buttons = ToolButton::ofToolTable();
    for (const auto& test : cases) {
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [&](const ToolButton& button) { return button.key == test.key; });
        ASSERT_NE(found, buttons.end()) << test.key;
        EXPECT_EQ(found->keyText, test.keyText) << test.key;
        EXPECT_EQ(found->label, test.label) << test.key;
    }
}

} // namespace
