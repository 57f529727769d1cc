#pragma once

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VoxmereText {
class TextPainter;
}

namespace Voxmere {

class StatusLine;

// The editor's controls, a table of keys and what they do over the whole window on a dimmed scene: shown on
// F1 until any key or mouse button goes down, which only closes it, however long it is held. On a first start
// a hint under the status line, "F1: controls", says where to find them, until they are first shown or the
// scene first changes.
// Images over the frame ("Screen Overlay"); the table is painted when it is first shown.
class ControlsHelp {
public:
    ControlsHelp(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                 std::shared_ptr<VoxmereText::TextPainter> painter, int windowWidth, int windowHeight);
    ~ControlsHelp();

    void open();
    bool isOpen() const;
    // Right after a poll: while the help is open, a key or button going down closes it, and the poll's keys and
    // shortcuts are dropped so that the press does nothing else; so are those of the following polls, repeats
    // included, until no key or button is held. A request to close the window stays.
    void closeOnAnyKey(DrovikInputController& input);

    // The sheet covers a window of the new size and its panel stays in the middle: it is painted anew.
    void fitWindow(int width, int height);

    // Below the status line, whose height is given.
    void showHint(int statusLineHeight);
    // For good.
    void dropHint();

    // Keys and what they do, in the order shown: the help lines of the tool table.
    static const std::vector<std::pair<std::string, std::string>> controls;

    // Null until first opened.
    std::shared_ptr<VostrelCore::Object> sheet;
    // Null unless shown.
    std::shared_ptr<StatusLine> hint;

private:
    void paintSheet();
    void close();
    void takeClosingPress(DrovikInputController& input);

    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::shared_ptr<VoxmereText::TextPainter> painter;
    int windowWidth;
    int windowHeight;
    bool opened = false;
    // The press that closed the help is still held.
    bool closingPressHeld = false;
};

} // namespace Voxmere
