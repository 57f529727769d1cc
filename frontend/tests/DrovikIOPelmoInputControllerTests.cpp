#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoInputController.h>

#include <VostrelEngineGameToolkit/DrovikTouch.h>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

using Flag = bool DrovikInputController::*;

// The eleven flags that pressedCount() sums. A flag missing here could be set by mistake without
// upsetting the tests that expect a count of 0 or 1.
const Flag allFlags[] = {
    &DrovikInputController::jumpKeyPressed,        &DrovikInputController::crouchKeyPressed,
    &DrovikInputController::leftKeyPressed,        &DrovikInputController::rightKeyPressed,
    &DrovikInputController::downKeyPressed,        &DrovikInputController::upKeyPressed,
    &DrovikInputController::exitKeyPressed,        &DrovikInputController::useKeyPressed,
    &DrovikInputController::shootKeyPressed,       &DrovikInputController::rotateLeftKeyPressed,
    &DrovikInputController::rotateRightKeyPressed,
};

// Adds each flag as 0 or 1 through its member pointer, so a count of 1 together with one flag
// known to be true shows that no other flag is set.
int pressedCount(DrovikInputController& controller)
{
    int count = 0;
    for (Flag flag : allFlags) {
        count += controller.*flag;
    }
    return count;
}

// The modifiers travel in the event because pushing an event does not change SDL's own keyboard
// state, and the controller reads them from the event. A repeat of 1 stands for the auto-repeat of
// a held key.
void pushKey(Uint32 type, SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

void pushButton(Uint32 type, Uint8 button)
{
    SDL_Event event {};
    event.type = type;
    event.button.button = button;
    SDL_PushEvent(&event);
}

void pushWheel(int amount)
{
    SDL_Event event {};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = amount;
    SDL_PushEvent(&event);
}

// The controller tells touches apart by touchId and ignores fingerId. x and y are fractions of the
// window, so 0.25 of a width of 1024 lands at 256.
void pushFinger(Uint32 type, SDL_TouchID touchId, SDL_FingerID fingerId, float x, float y)
{
    SDL_Event event {};
    event.type = type;
    event.tfinger.touchId = touchId;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

// The unchecked cast holds because the controller puts nothing but DrovikTouch objects into this
// list.
std::shared_ptr<DrovikTouch> touchAt(DrovikInputController& controller, int index)
{
    return std::static_pointer_cast<DrovikTouch>(controller.touches->objectAtIndex(index));
}

// A plain 1024 by 576 window: the controller only reads its size and warps the pointer in it.
class InputControllerTest : public testing::Test {
protected:
    void SetUp() override { openWindow(SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 576); }

    // Separate from SetUp() so that PointerTest can choose its own position and size. A failed
    // ASSERT leaves this method early; googletest then skips the test body but still calls
    // TearDown().
    void openWindow(int x, int y, int width, int height)
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("InputControllerTest", x, y, width, height, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        controller->window = window;
        // Showing a window queues events of its own; they are gathered and dropped before the test
        // pushes any.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // SDL_Quit() answers the SDL_Init() in openWindow(), so the next test starts with a new event
    // queue.
    void TearDown() override
    {
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The X server moves the pointer asynchronously; SDL's mouse state follows once its event arrives.
    std::pair<int, int> mouseAfterEvents(int expectedX, int expectedY)
    {
        int x = -1;
        int y = -1;
        // Up to 200 tries with 5 ms between them, so about a second; after that the last position
        // read is returned and the caller's comparison fails.
        for (int attempt = 0; attempt < 200; attempt++) {
            SDL_PumpEvents();
            SDL_GetMouseState(&x, &y);
            if (x == expectedX && y == expectedY) {
                break;
            }
            SDL_Delay(5);
        }
        return { x, y };
    }

    void warpTo(int x, int y)
    {
        SDL_WarpMouseInWindow(window, x, y);
        // Waits until SDL reports the new position, since the poll under test measures from that
        // state and could otherwise still see the old one.
        ASSERT_EQ(mouseAfterEvents(x, y), std::make_pair(x, y));
        // Motion events of the warp would otherwise arrive inside the poll under test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    SDL_Window* window = nullptr;
    // googletest builds a new fixture object for each test, so each controller has its first poll
    // still ahead, with the cursor not yet hidden.
    std::shared_ptr<DrovikIOPelmoInputController> controller = std::make_shared<DrovikIOPelmoInputController>();
};

// The test makes no SDL call, so the constructor has to reach this state without a window or an
// initialised library.
TEST(InputControllerConstruction, StartsWithoutWindowWithVisibleCursorAndNothingPressed)
{
    DrovikIOPelmoInputController controller;
    EXPECT_EQ(controller.window, nullptr);
    EXPECT_FALSE(controller.cursorHidden);
    EXPECT_EQ(pressedCount(controller), 0);
    EXPECT_EQ(controller.pointerXdiff, 0);
    EXPECT_EQ(controller.pointerYdiff, 0);
    EXPECT_EQ(controller.wheelY, 0);
    EXPECT_EQ(controller.touches->size(), 0);
}

TEST(InputControllerConstruction, PollWithoutWindowThrowsAndLeavesTheQueue)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pushKey(SDL_KEYDOWN, SDLK_w);
    DrovikIOPelmoInputController controller;

    // The controller checks its window after pumping events but before its polling loop, so the
    // exception leaves the pushed key in the queue.
    EXPECT_THAT([&] { controller.pollKey(); }, ThrowsMessage<std::runtime_error>("window is nullptr"));
    EXPECT_FALSE(controller.upKeyPressed);
    SDL_Event event;
    // Asks for a key-down event alone, so other events that start-up may have queued don't disturb
    // the check.
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
    EXPECT_EQ(event.key.keysym.sym, SDLK_w);
    SDL_Quit();
}

// One row of the key table: pressing the key must set the flag. PrintTo() lets googletest show the
// row's name in its messages instead of the raw bytes.
struct KeyCase {
    SDL_Keycode key;
    Flag flag;
    const char* name;

    friend void PrintTo(const KeyCase& keyCase, std::ostream* stream) { *stream << keyCase.name; }
};

// Joins the window fixture with a parameter, so each row runs as a test of its own with a new
// controller.
class KeyTableTest : public InputControllerTest, public testing::WithParamInterface<KeyCase> { };

TEST_P(KeyTableTest, KeyDownSetsOnlyItsFlagAndKeyUpClearsIt)
{
    const KeyCase& keyCase = GetParam();
    pushKey(SDL_KEYDOWN, keyCase.key);
    controller->pollKey();
    EXPECT_TRUE((*controller).*keyCase.flag);
    // The count catches a key that sets a second flag besides its own.
    EXPECT_EQ(pressedCount(*controller), 1);

    pushKey(SDL_KEYUP, keyCase.key);
    controller->pollKey();
    EXPECT_FALSE((*controller).*keyCase.flag);
    EXPECT_EQ(pressedCount(*controller), 0);
}

// Letter and arrow keys share a flag, so A and Left are separate rows with the same member. The
// lambda makes the row's name part of the test's name, where googletest wants unique names without
// spaces; hence LeftControl in one word.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    testing::Values(KeyCase { SDLK_SPACE, &DrovikInputController::jumpKeyPressed, "Space" },
                    KeyCase { SDLK_a, &DrovikInputController::leftKeyPressed, "A" },
                    KeyCase { SDLK_LEFT, &DrovikInputController::leftKeyPressed, "Left" },
                    KeyCase { SDLK_d, &DrovikInputController::rightKeyPressed, "D" },
                    KeyCase { SDLK_RIGHT, &DrovikInputController::rightKeyPressed, "Right" },
                    KeyCase { SDLK_w, &DrovikInputController::upKeyPressed, "W" },
                    KeyCase { SDLK_UP, &DrovikInputController::upKeyPressed, "Up" },
                    KeyCase { SDLK_s, &DrovikInputController::downKeyPressed, "S" },
                    KeyCase { SDLK_DOWN, &DrovikInputController::downKeyPressed, "Down" },
                    KeyCase { SDLK_e, &DrovikInputController::useKeyPressed, "E" },
                    KeyCase { SDLK_LCTRL, &DrovikInputController::crouchKeyPressed, "LeftControl" },
                    KeyCase { SDLK_LSHIFT, &DrovikInputController::rotateLeftKeyPressed, "LeftShift" },
                    KeyCase { SDLK_RSHIFT, &DrovikInputController::rotateRightKeyPressed, "RightShift" }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, KeysOutsideTheTableAreIgnored)
{
    // Return opens the text entry, so the X behind it goes to the entry. Neither they nor Q set a
    // flag, and right Ctrl does not crouch as left Ctrl does.
    for (SDL_Keycode key : { SDLK_q, SDLK_RCTRL, SDLK_RETURN, SDLK_x }) {
        pushKey(SDL_KEYDOWN, key);
    }
    controller->pollKey();
    EXPECT_EQ(pressedCount(*controller), 0);
}

// Both events are handled in queue order within one poll, so the flag shows the state at the
// poll's end. A tap this quick can be noticed through keyWentDown instead.
TEST_F(InputControllerTest, PressAndReleaseInOnePollEndsReleased)
{
    pushKey(SDL_KEYDOWN, SDLK_w);
    pushKey(SDL_KEYUP, SDLK_w);
    controller->pollKey();
    EXPECT_FALSE(controller->upKeyPressed);
}

TEST_F(InputControllerTest, HeldKeyStaysPressedOverPollsWithoutEvents)
{
    pushKey(SDL_KEYDOWN, SDLK_d);
    controller->pollKey();
    // Flags change on events, not on polls, so a poll without a key event must leave this one set.
    controller->pollKey();
    EXPECT_TRUE(controller->rightKeyPressed);
}

TEST_F(InputControllerTest, ControlChordsAreShortcutsWithEitherControlKey)
{
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 modifiers;
        std::vector<std::string> shortcuts;
    };
    const std::vector<Case> cases = {
        { "left Ctrl+Z", SDLK_z, KMOD_LCTRL, { "Ctrl+z" } },
        { "right Ctrl+Z", SDLK_z, KMOD_RCTRL, { "Ctrl+z" } },
        { "left Ctrl+Y", SDLK_y, KMOD_LCTRL, { "Ctrl+y" } },
        { "right Ctrl+Y", SDLK_y, KMOD_RCTRL, { "Ctrl+y" } },
        { "left Ctrl+left Shift+Z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, { "Ctrl+Shift+z" } },
        { "right Ctrl+right Shift+Z", SDLK_z, KMOD_RCTRL | KMOD_RSHIFT, { "Ctrl+Shift+z" } },
        { "Ctrl+Z with Caps Lock on", SDLK_z, KMOD_LCTRL | KMOD_CAPS, { "Ctrl+z" } },
        { "Z alone", SDLK_z, KMOD_NONE, { "z" } },
        { "Shift+Z", SDLK_z, KMOD_LSHIFT, { "Shift+z" } },
        { "Alt+Y", SDLK_y, KMOD_LALT, { "y" } },
        { "Ctrl+X", SDLK_x, KMOD_LCTRL, { "Ctrl+x" } },
    };
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.key, c.modifiers);
        controller->pollKey();
        EXPECT_EQ(controller->shortcuts, c.shortcuts) << c.name;
        EXPECT_EQ(pressedCount(*controller), 0) << c.name;
        pushKey(SDL_KEYUP, c.key, c.modifiers);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, IsEmpty()) << c.name << ": a key-up is no shortcut";
    }
}

TEST_F(InputControllerTest, GWithoutControlTogglesTheGrid)
{
    struct Case {
        const char* name;
        Uint16 modifiers;
        std::vector<std::string> shortcuts;
    };
    const std::vector<Case> cases = {
        { "G alone", KMOD_NONE, { "g" } },
        { "Shift+G", KMOD_LSHIFT, { "Shift+g" } },
        { "Ctrl+G", KMOD_LCTRL, { "Ctrl+g" } },
    };
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, SDLK_g, c.modifiers);
        controller->pollKey();
        EXPECT_EQ(controller->shortcuts, c.shortcuts) << c.name;
        pushKey(SDL_KEYUP, SDLK_g, c.modifiers);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, IsEmpty()) << c.name;
    }
}

// Each acts once on the key going down: a held key's repeats are no more shortcuts.
TEST_F(InputControllerTest, TheBoxKeysAreShortcutsOnceAPress)
{
    const struct {
        const char* name;
        SDL_Keycode key;
        std::string shortcut;
    } cases[] = {
        { "B", SDLK_b, "b" }, { "F", SDLK_f, "f" }, { "X", SDLK_x, "x" }, { "R", SDLK_r, "r" },
        { "H", SDLK_h, "h" }, { "C", SDLK_c, "c" }, { "V", SDLK_v, "v" }, { "M", SDLK_m, "m" },
    };
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.key);
        pushKey(SDL_KEYDOWN, c.key, KMOD_NONE, 1);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, ElementsAre(c.shortcut)) << c.name;
        EXPECT_EQ(pressedCount(*controller), 0) << c.name;
        pushKey(SDL_KEYUP, c.key);
        pushKey(SDL_KEYDOWN, c.key, KMOD_LCTRL);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, ElementsAre("Ctrl+" + c.shortcut))
            << c.name << ": a key-up is none, a Ctrl chord another name";
        pushKey(SDL_KEYUP, c.key, KMOD_LCTRL);
        controller->pollKey();
    }
}

TEST_F(InputControllerTest, ShortcutsCountEveryKeyDownOfAPollInOrderRepeatsIncluded)
{
    // Pressed and released within one poll, as fast hands and xdotool do.
    pushKey(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    pushKey(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL);
    pushKey(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL, 1);
    pushKey(SDL_KEYUP, SDLK_z, KMOD_LCTRL);
    pushKey(SDL_KEYDOWN, SDLK_y, KMOD_LCTRL);
    pushKey(SDL_KEYUP, SDLK_y, KMOD_LCTRL);
    pushKey(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
    controller->pollKey();
    EXPECT_THAT(controller->shortcuts, ElementsAre("Ctrl+z", "Ctrl+z", "Ctrl+y"));

    controller->pollKey();
    EXPECT_THAT(controller->shortcuts, IsEmpty());
}

TEST_F(InputControllerTest, F12F1AndGActOncePerPress)
{
    const struct {
        SDL_Keycode key;
        std::string shortcut;
    } cases[] = { { SDLK_F12, "F12" }, { SDLK_F1, "F1" }, { SDLK_g, "g" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        pushKey(SDL_KEYDOWN, c.key);
        pushKey(SDL_KEYDOWN, c.key, KMOD_NONE, 1);
        pushKey(SDL_KEYDOWN, c.key, KMOD_NONE, 1);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, ElementsAre(c.shortcut)) << "repeats of a held key are no press";
        pushKey(SDL_KEYUP, c.key);
        controller->pollKey();
    }

    pushKey(SDL_KEYDOWN, SDLK_F12, KMOD_LCTRL, 1);
    controller->pollKey();
    EXPECT_THAT(controller->shortcuts, IsEmpty());
    pushKey(SDL_KEYUP, SDLK_F12);
    pushKey(SDL_KEYDOWN, SDLK_F12, KMOD_LCTRL);
    controller->pollKey();
    EXPECT_THAT(controller->shortcuts, ElementsAre("F12"));
    // Shift names its own picture.
    pushKey(SDL_KEYUP, SDLK_F12);
    pushKey(SDL_KEYDOWN, SDLK_F12, KMOD_RSHIFT);
    controller->pollKey();
    EXPECT_THAT(controller->shortcuts, ElementsAre("Shift+F12"));
    EXPECT_EQ(pressedCount(*controller), 0);
}

// Shift+= types "+" on most layouts: the brush keys are named by the key, and the keypad's do the same.
TEST_F(InputControllerTest, TheBrushKeysAreNamedByTheKeyOnceAPress)
{
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        const char* shortcut;
    } cases[] = {
        { SDLK_MINUS, KMOD_NONE, "-" },          { SDLK_EQUALS, KMOD_NONE, "=" },
        { SDLK_EQUALS, KMOD_LSHIFT, "Shift+=" }, { SDLK_PLUS, KMOD_LSHIFT, "Shift+=" },
        { SDLK_KP_MINUS, KMOD_NONE, "-" },       { SDLK_KP_PLUS, KMOD_NONE, "=" },
    };
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.key, c.modifiers);
        pushKey(SDL_KEYDOWN, c.key, c.modifiers, 1);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, ElementsAre(c.shortcut)) << c.shortcut;
        pushKey(SDL_KEYUP, c.key, c.modifiers);
        pushKey(SDL_KEYDOWN, c.key, KMOD_LCTRL);
        controller->pollKey();
        EXPECT_THAT(controller->shortcuts, IsEmpty()) << c.shortcut << " with Ctrl";
        pushKey(SDL_KEYUP, c.key, KMOD_LCTRL);
        controller->pollKey();
    }
    EXPECT_EQ(pressedCount(*controller), 0);
}

TEST_F(InputControllerTest, AimAndColourKeysActOncePerPressWithoutCtrl)
{
    const struct {
        const char* name;
        SDL_Keycode key;
        std::string shortcut;
    } cases[] = {
        { "Tab", SDLK_TAB, "Tab" },
        { "X", SDLK_x, "x" },
        { "P", SDLK_p, "p" },
        { "R", SDLK_r, "r" },
        { "1", SDLK_1, "1" },
        { "5", SDLK_5, "5" },
        { "8", SDLK_8, "8" },
        { "9", SDLK_9, "9" },
        { "0", SDLK_0, "0" },
        { "Q", SDLK_q, "q" },
        // The model keys.
        { "N", SDLK_n, "n" },
        { "[", SDLK_LEFTBRACKET, "[" },
        { "]", SDLK_RIGHTBRACKET, "]" },
        { "I", SDLK_i, "i" },
    };
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.key, KMOD_LSHIFT);
        pushKey(SDL_KEYDOWN, c.key, KMOD_NONE, 1);
        controller->pollKey();
        // Shift is named with letters and digits, for the rows that read it; the table falls back to the key alone.
        const std::string named = c.key == SDLK_TAB ? c.shortcut : "Shift+" + c.shortcut;
        EXPECT_EQ(controller->shortcuts, std::vector<std::string> { named }) << c.name;
        pushKey(SDL_KEYUP, c.key);
        pushKey(SDL_KEYDOWN, c.key, KMOD_LCTRL);
        controller->pollKey();
        const bool letter = c.key >= SDLK_a && c.key <= SDLK_z;
        EXPECT_EQ(controller->shortcuts,
                  letter ? std::vector<std::string> { "Ctrl+" + c.shortcut } : std::vector<std::string> {})
            << c.name << " with Ctrl";
        pushKey(SDL_KEYUP, c.key);
        controller->pollKey();
    }
    EXPECT_EQ(pressedCount(*controller), 0);
    EXPECT_FALSE(controller->textEntryOpen);
}

// Pushes characters without a key, as SDL reports the two separately. The event's text is a fixed
// array, so SDL_strlcpy() cuts a longer text and still ends it with a zero.
void pushText(const char* text)
{
    SDL_Event event {};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
}

// As SDL sends a drop: the receiver frees the copy of the text; a drop's beginning and end carry none.
void pushDrop(Uint32 type, const char* text = nullptr)
{
    SDL_Event event {};
    event.type = type;
    // Allocated by SDL_strdup() because the controller releases the pointer with SDL_free(); a
    // literal passed on directly could not be freed.
    event.drop.file = text ? SDL_strdup(text) : nullptr;
    SDL_PushEvent(&event);
}

// A key as a keyboard sends it: the key going down, then its text.
void pushTypedKey(SDL_Keycode key, const char* text, Uint16 modifiers = KMOD_NONE)
{
    pushKey(SDL_KEYDOWN, key, modifiers);
    pushText(text);
    pushKey(SDL_KEYUP, key, modifiers);
}

TEST_F(InputControllerTest, EnterOpensAnEntryThatTakesEveryKeyUntilEscape)
{
    pushTypedKey(SDLK_1, "1");
    controller->pollKey();
    EXPECT_EQ(controller->typedText, "") << "text goes nowhere while no entry is open";

    // Typed quickly: the keys after Enter fall into the same poll.
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYUP, SDLK_RETURN);
    pushKey(SDL_KEYDOWN, SDLK_a);
    pushText("a");
    pushKey(SDL_KEYDOWN, SDLK_e);
    pushText("e");
    pushTypedKey(SDLK_3, "#", KMOD_LSHIFT);
    pushTypedKey(SDLK_x, "x");
    pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_KP_ENTER);
    controller->pollKey();
    EXPECT_THAT(controller->shortcuts, ElementsAre("Enter"));
    EXPECT_EQ(controller->typedText, "ae#x\b\r");
    EXPECT_EQ(pressedCount(*controller), 0) << "a and e neither strafe nor place";
    EXPECT_TRUE(controller->textEntryOpen);
    EXPECT_TRUE(controller->keyWentDown);

    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_d);
    controller->pollKey();
    EXPECT_EQ(controller->typedText, "\x1b");
    EXPECT_FALSE(controller->exitKeyPressed) << "Escape closes the entry, not the editor";
    EXPECT_FALSE(controller->textEntryOpen);
    EXPECT_TRUE(controller->rightKeyPressed) << "keys after Escape act again";
    pushKey(SDL_KEYUP, SDLK_a);
    pushKey(SDL_KEYUP, SDLK_e);
    pushKey(SDL_KEYUP, SDLK_d);
    controller->pollKey();
    EXPECT_EQ(controller->typedText, "") << "each poll starts afresh";

    controller->textEntryOpen = true;
    pushTypedKey(SDLK_5, "5");
    controller->pollKey();
    ASSERT_EQ(controller->typedText, "5");
    controller->clearKeys();
    EXPECT_EQ(controller->typedText, "") << "clearing the keys drops what was typed";
}

TEST_F(InputControllerTest, CtrlVAndAMiddleClickPasteIntoTheEntryAsTextOnly)
{
    ASSERT_EQ(SDL_SetClipboardText("#8B\u00e9\r4513\n"), 0) << SDL_GetError();
    ASSERT_EQ(SDL_SetPrimarySelectionText("\uff18b\x1b"), 0) << SDL_GetError();
    // With Ctrl held, the keyboard's text is a control character, which SDL sends no text for.
    pushKey(SDL_KEYDOWN, SDLK_v, KMOD_LCTRL);
    controller->pollKey();
    EXPECT_EQ(controller->typedText, "") << "no paste while no entry is open";

    controller->textEntryOpen = true;
    pushKey(SDL_KEYDOWN, SDLK_v, KMOD_RCTRL);
    pushTypedKey(SDLK_v, "v");
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    controller->pollKey();
    EXPECT_EQ(controller->typedText, "#8B\u00e94513v\uff18b") << "a line end or an escape pasted is no key";
    EXPECT_FALSE(controller->shootKeyPressed) << "the middle click places nothing";
    EXPECT_TRUE(controller->textEntryOpen);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
    controller->pollKey();
}

TEST_F(InputControllerTest, DroppedFilesAreKeptForThePollInOrderAndNothingElseActs)
{
    pushDrop(SDL_DROPBEGIN);
    pushDrop(SDL_DROPFILE, "/tmp/castle.json");
    pushDrop(SDL_DROPTEXT, "not a file");
    pushDrop(SDL_DROPFILE, "/tmp/a b/figure.vox");
    pushDrop(SDL_DROPCOMPLETE);
    controller->pollKey();
    // A path with a space stays one entry, and the dropped text between the files is freed without
    // being stored.
    EXPECT_THAT(controller->droppedFiles, ElementsAre("/tmp/castle.json", "/tmp/a b/figure.vox"));
    EXPECT_EQ(pressedCount(*controller), 0);
    EXPECT_THAT(controller->shortcuts, IsEmpty());
    EXPECT_FALSE(controller->keyWentDown);

    pushKey(SDL_KEYDOWN, SDLK_d);
    controller->pollKey();
    EXPECT_THAT(controller->droppedFiles, IsEmpty()) << "each poll starts afresh";
    EXPECT_TRUE(controller->rightKeyPressed);
}

// Follows one left Ctrl from press to release. Undo clears the crouch flag and sets
// leftControlInChord, which makes further Ctrl repeats do nothing; the key-up resets that mark, so
// a new press crouches again.
TEST_F(InputControllerTest, LeftControlOfAChordDoesNotSinkUntilReleased)
{
    pushKey(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    controller->pollKey();
    EXPECT_TRUE(controller->crouchKeyPressed) << "Ctrl alone sinks as it always has";

    pushKey(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL);
    pushKey(SDL_KEYUP, SDLK_z, KMOD_LCTRL);
    controller->pollKey();
    EXPECT_FALSE(controller->crouchKeyPressed);
    // A held Ctrl may go on repeating after the letter is released; without the chord mark this
    // event would set the crouch flag again.
    pushKey(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL, 1);
    controller->pollKey();
    controller->pollKey();
    EXPECT_FALSE(controller->crouchKeyPressed) << "still held after the chord, repeats included";

    pushKey(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
    controller->pollKey();
    EXPECT_FALSE(controller->crouchKeyPressed);
    pushKey(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    controller->pollKey();
    EXPECT_TRUE(controller->crouchKeyPressed) << "pressed anew it sinks again";

    // A chord of the right Ctrl leaves a held left Ctrl sinking.
    pushKey(SDL_KEYDOWN, SDLK_y, KMOD_RCTRL);
    controller->pollKey();
    // A chord clears the crouch flag when its modifiers include the left Ctrl, and the event above
    // names the right one.
    EXPECT_TRUE(controller->crouchKeyPressed);
}

TEST_F(InputControllerTest, AnyKeyOrButtonGoingDownIsAPressButNotItsRepeatsOrReleases)
{
    // Each row holds a function that pushes its events, because a case may need none, one or two
    // of them.
    const struct {
        const char* name;
        std::function<void()> push;
        bool pressed;
    } cases[] = {
        { "a key outside the table", [] { pushKey(SDL_KEYDOWN, SDLK_q); }, true },
        { "a flag key", [] { pushKey(SDL_KEYDOWN, SDLK_w); }, true },
        { "a shortcut", [] { pushKey(SDL_KEYDOWN, SDLK_F12); }, true },
        { "Escape", [] { pushKey(SDL_KEYDOWN, SDLK_ESCAPE); }, true },
        { "a mouse button", [] { pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT); }, true },
        { "pressed and released in one poll",
          [] {
              pushKey(SDL_KEYDOWN, SDLK_LSHIFT);
              pushKey(SDL_KEYUP, SDLK_LSHIFT);
          },
          true },
        { "a repeat of a held key", [] { pushKey(SDL_KEYDOWN, SDLK_w, KMOD_NONE, 1); }, false },
        { "a release", [] { pushKey(SDL_KEYUP, SDLK_w); }, false },
        { "a button release", [] { pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT); }, false },
        { "the wheel", [] { pushWheel(1); }, false },
        { "nothing", [] {}, false },
    };
    // keyWentDown is set back in each poll before events are read, so the cases need no release
    // between them, though other flags such as exitKeyPressed stay set.
    for (const auto& c : cases) {
        c.push();
        controller->pollKey();
        EXPECT_EQ(controller->keyWentDown, c.pressed) << c.name;
    }
    // Set by hand so that the poll without events has something to clear.
    controller->keyWentDown = true;
    controller->pollKey();
    EXPECT_FALSE(controller->keyWentDown) << "a poll forgets the presses of the one before";
}

TEST_F(InputControllerTest, EscapeRequestsExitUntilKeysAreCleared)
{
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    // The release comes in the same poll and must not take the request back: the controller
    // returns early on an Escape key-up.
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    controller->pollKey();
    EXPECT_TRUE(controller->exitKeyPressed);
    controller->pollKey();
    EXPECT_TRUE(controller->exitKeyPressed);

    controller->clearKeys();
    EXPECT_FALSE(controller->exitKeyPressed);
}

TEST_F(InputControllerTest, ClosingTheWindowRequestsExit)
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    controller->pollKey();
    EXPECT_TRUE(controller->exitKeyPressed);
    // The close also sets windowCloseRequested, but that field is not in allFlags, so the count
    // stays 1.
    EXPECT_EQ(pressedCount(*controller), 1);
}

// Escape sets the exit flag alone, while a window close sets windowCloseRequested as well, and
// clearKeys() takes back just the exit flag. A caller can therefore clear the keys and still learn
// that the window was closed.
TEST_F(InputControllerTest, AWindowCloseIsToldApartFromEscapeAndOutlastsClearingTheKeys)
{
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    controller->pollKey();
    EXPECT_FALSE(controller->windowCloseRequested) << "Escape is a key";

    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    controller->pollKey();
    controller->clearKeys();
    EXPECT_TRUE(controller->windowCloseRequested);
    EXPECT_FALSE(controller->exitKeyPressed);
}

// One flag serves the three buttons, because the controller does not read the button's number.
// Each case ends with a release, so the count of 1 holds for the next button too.
TEST_F(InputControllerTest, AnyMouseButtonShootsWhileHeld)
{
    for (Uint8 button : { SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT }) {
        pushButton(SDL_MOUSEBUTTONDOWN, button);
        controller->pollKey();
        EXPECT_TRUE(controller->shootKeyPressed) << int(button);
        EXPECT_EQ(pressedCount(*controller), 1);

        pushButton(SDL_MOUSEBUTTONUP, button);
        controller->pollKey();
        EXPECT_FALSE(controller->shootKeyPressed) << int(button);
    }
}

TEST_F(InputControllerTest, WithAFreePointerOnlyTheLeftButtonShootsAndEachButtonIsHeldOnItsOwn)
{
    using Held = bool DrovikInputController::*;
    const std::vector<std::tuple<Uint8, Held, bool>> buttons = {
        { SDL_BUTTON_LEFT, &DrovikInputController::leftButtonHeld, true },
        { SDL_BUTTON_MIDDLE, &DrovikInputController::middleButtonHeld, false },
        { SDL_BUTTON_RIGHT, &DrovikInputController::rightButtonHeld, false },
    };
    controller->pointerFree = true;
    for (const auto& [button, held, shoots] : buttons) {
        pushButton(SDL_MOUSEBUTTONDOWN, button);
        controller->pollKey();
        EXPECT_EQ(controller->shootKeyPressed, shoots) << int(button);
        EXPECT_TRUE((*controller).*held) << int(button);
        EXPECT_EQ(controller->leftButtonHeld + controller->middleButtonHeld + controller->rightButtonHeld, 1);

        pushButton(SDL_MOUSEBUTTONUP, button);
        controller->pollKey();
        EXPECT_FALSE(controller->shootKeyPressed) << int(button);
        EXPECT_FALSE((*controller).*held) << int(button);
    }
    // A right drag's release leaves a held left button shooting.
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    controller->pollKey();
    EXPECT_TRUE(controller->shootKeyPressed);
}

TEST_F(InputControllerTest, HomeAndTheKeypadsViewKeysAreNamedWithCtrlAndWhateverNumLockSays)
{
    struct Case {
        SDL_Keycode key;
        SDL_Scancode place;
        Uint16 modifiers;
        const char* name;
    };
    const std::vector<Case> cases = {
        { SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, "Home" },
        { SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM, "Keypad1" },
        // Without Num Lock the key is End, at the same place.
        { SDLK_END, SDL_SCANCODE_KP_1, KMOD_NONE, "Keypad1" },
        { SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_LCTRL, "Ctrl+Keypad3" },
        { SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_RCTRL, "Ctrl+Keypad7" },
    };
    for (const auto& [key, place, modifiers, name] : cases) {
        SDL_Event event {};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = place;
        event.key.keysym.mod = modifiers;
        event.key.state = SDL_PRESSED;
        SDL_PushEvent(&event);
        controller->pollKey();
        EXPECT_EQ(controller->shortcuts, std::vector<std::string> { name }) << name;
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
        controller->pollKey();
    }
}

// Amounts are not added up: the second event overwrites the first, so 1 and -1 leave -1 and not 0.
TEST_F(InputControllerTest, WheelKeepsTheLastAmountOfAPollAndPrintsEach)
{
    pushWheel(1);
    pushWheel(-1);
    // Captures just the output of this poll. The amounts are floats, but whole values print
    // without a decimal point.
    testing::internal::CaptureStdout();
    controller->pollKey();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1\n-1\n");
    EXPECT_EQ(controller->wheelY, -1);

    testing::internal::CaptureStdout();
    // Without a wheel event the poll sets the amount back to 0, so one scroll acts for one poll.
    controller->pollKey();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(controller->wheelY, 0);
}

TEST_F(InputControllerTest, FingersOfOneDeviceShareItsIdentifierAndLiftInOrder)
{
    // Both fingers come from device 7, which becomes the identifier of both touches; their own
    // numbers 100 and 101 are not kept.
    pushFinger(SDL_FINGERDOWN, 7, 100, 0.25f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 7, 101, 0.5f, 0.999f);
    controller->pollKey();
    ASSERT_EQ(controller->touches->size(), 2);
    for (int index = 0; index < 2; index++) {
        EXPECT_EQ(*touchAt(*controller, index)->getClassIdentifier(), "7");
        EXPECT_EQ(*touchAt(*controller, index)->getInstanceIdentifier(), "7");
    }
    // 0.25 of 1024 is 256, and 0.5 of 576 is 288.
    EXPECT_EQ(touchAt(*controller, 0)->x, 256);
    EXPECT_EQ(touchAt(*controller, 0)->y, 288);
    EXPECT_EQ(touchAt(*controller, 1)->x, 512);
    // 0.999 of 576 is 575.4: truncated, not rounded.
    EXPECT_EQ(touchAt(*controller, 1)->y, 575);

    auto second = touchAt(*controller, 1);
    // Finger 101 lifts, but removal goes by the shared device identifier and takes the first touch
    // in the list. What remains is the touch that was second.
    pushFinger(SDL_FINGERUP, 7, 101, 0.5f, 0.999f);
    controller->pollKey();
    ASSERT_EQ(controller->touches->size(), 1);
    EXPECT_EQ(touchAt(*controller, 0), second);
}

TEST_F(InputControllerTest, FingerMotionMovesTheTouchOfItsDevice)
{
    // The device number needs more than 32 bits, which exercises the 64-bit formatting. The motion
    // changes the existing touch: 0.75 of 1024 is 768, and 0.25 of 576 is 144.
    pushFinger(SDL_FINGERDOWN, 1234567890123, 1, 0.1f, 0.1f);
    pushFinger(SDL_FINGERMOTION, 1234567890123, 1, 0.75f, 0.25f);
    controller->pollKey();
    ASSERT_EQ(controller->touches->size(), 1);
    EXPECT_EQ(*touchAt(*controller, 0)->getInstanceIdentifier(), "1234567890123");
    EXPECT_EQ(touchAt(*controller, 0)->x, 768);
    EXPECT_EQ(touchAt(*controller, 0)->y, 144);
}

// A window grown from the size touches are placed in: a touch at its middle still reads as the middle of that size.
TEST_F(InputControllerTest, TouchesKeepTheirPlaceInTheSizeTheyArePlacedIn)
{
    controller->touchWidth = 1024;
    controller->touchHeight = 576;
    SDL_SetWindowSize(window, 2048, 1000);
    pushFinger(SDL_FINGERDOWN, 3, 1, 0.5f, 0.25f);
    controller->pollKey();
    ASSERT_EQ(controller->touches->size(), 1);
    EXPECT_EQ(touchAt(*controller, 0)->x, 512);
    EXPECT_EQ(touchAt(*controller, 0)->y, 144);
}

TEST_F(InputControllerTest, FingerMotionOfAnUnknownDeviceChangesNothing)
{
    pushFinger(SDL_FINGERDOWN, 3, 1, 0.5f, 0.5f);
    controller->pollKey();
    // Devices 4 and 5 have no touch in the list, so the motion finds nothing to move and the lift
    // nothing to remove.
    pushFinger(SDL_FINGERMOTION, 4, 1, 0.1f, 0.1f);
    pushFinger(SDL_FINGERUP, 5, 1, 0.1f, 0.1f);
    controller->pollKey();
    ASSERT_EQ(controller->touches->size(), 1);
    EXPECT_EQ(touchAt(*controller, 0)->x, 512);
    EXPECT_EQ(touchAt(*controller, 0)->y, 288);
}

// The pointer belongs to the whole X server, which the tests share: pointer tests take turns through a file lock,
// and their window sits in the top-left corner, clear of the centred windows that other tests open.
class PointerTest : public InputControllerTest {
protected:
    void SetUp() override
    {
        // O_CREAT makes the file for whichever test comes first; flock() then blocks until the
        // current holder lets go.
        lock = open("/tmp/voxmere-frontend-pointer-tests.lock", O_CREAT | O_RDWR, 0666);
        ASSERT_NE(lock, -1);
        ASSERT_EQ(flock(lock, LOCK_EX), 0);
        // Opened after the lock is held. The centre of 400 by 224 is 200, 112, which the tests
        // below expect after a warp.
        openWindow(0, 0, 400, 224);
    }

    void TearDown() override
    {
        // The window goes before the lock, so the next holder does not start while this window is
        // still open. Closing the descriptor releases the lock.
        InputControllerTest::TearDown();
        close(lock);
    }

    int lock = -1;
};

TEST_F(PointerTest, FirstPollHidesTheCursorWithoutMeasuringOrWarping)
{
    warpTo(300, 50);
    ASSERT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    // The cursor is not hidden yet, so the controller does not read the pointer; both differences
    // stay 0, and without a difference it does not warp.
    controller->pollKey();
    EXPECT_TRUE(controller->cursorHidden);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(controller->pointerXdiff, 0);
    EXPECT_EQ(controller->pointerYdiff, 0);
    // Leaves time for an unwanted warp to arrive, since a check made at once could pass before the
    // pointer had moved.
    SDL_Delay(50);
    EXPECT_EQ(mouseAfterEvents(300, 50), std::make_pair(300, 50));
}

TEST_F(PointerTest, LaterPollMeasuresFromTheCentreAndWarpsBack)
{
    // This poll just hides the cursor; measuring begins with the next one.
    controller->pollKey();
    warpTo(208, 104);

    controller->pollKey();
    // Measured from 200, 112: 208 - 200 is 8 and 104 - 112 is -8.
    EXPECT_EQ(controller->pointerXdiff, 8);
    EXPECT_EQ(controller->pointerYdiff, -8);
    EXPECT_EQ(mouseAfterEvents(200, 112), std::make_pair(200, 112));

    // Held at the centre, the next poll measures no movement.
    controller->pollKey();
    EXPECT_EQ(controller->pointerXdiff, 0);
    EXPECT_EQ(controller->pointerYdiff, 0);
}

TEST_F(PointerTest, PointerOnTheWindowEdgeKeepsThePreviousDifferencesAndIsWarpedAgain)
{
    controller->pollKey();
    warpTo(208, 104);
    controller->pollKey();
    // An x of 0 fails the controller's condition that both coordinates be at least 1, so the next
    // poll computes no new difference.
    warpTo(0, 150);

    controller->pollKey();
    // These are still the values of the poll before, and because they are not 0 the pointer is
    // warped to the centre again.
    EXPECT_EQ(controller->pointerXdiff, 8);
    EXPECT_EQ(controller->pointerYdiff, -8);
    EXPECT_EQ(mouseAfterEvents(200, 112), std::make_pair(200, 112));
}

// The orbit view's pointer: shown, read where it is and left there; set held again, it goes back to the centre
// without a turn.
TEST_F(PointerTest, AFreePointerIsReadWhereItIsAndHeldAgainWithoutATurn)
{
    controller->pollKey();
    controller->pointerFree = true;
    warpTo(300, 50);
    controller->pollKey();
    EXPECT_EQ(std::make_pair(controller->pointerX, controller->pointerY), std::make_pair(300, 50));
    EXPECT_EQ(controller->pointerXdiff, 0);
    EXPECT_EQ(controller->pointerYdiff, 0);
    EXPECT_FALSE(controller->cursorHidden);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    SDL_Delay(50);
    EXPECT_EQ(mouseAfterEvents(300, 50), std::make_pair(300, 50)) << "not warped";

    controller->pointerFree = false;
    controller->pollKey();
    EXPECT_EQ(controller->pointerXdiff, 0);
    EXPECT_EQ(controller->pointerYdiff, 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(mouseAfterEvents(200, 112), std::make_pair(200, 112));
    controller->pollKey();
    EXPECT_EQ(controller->pointerXdiff, 0);
    EXPECT_EQ(controller->pointerYdiff, 0);
}

TEST_F(PointerTest, OddWindowSizeHasItsCentreRoundedDown)
{
    // Integer division gives 401 / 2 = 200 and 225 / 2 = 112, so a pointer at 201, 111 is 1 and -1
    // away from the centre.
    SDL_SetWindowSize(window, 401, 225);
    controller->pollKey();
    warpTo(201, 111);

    controller->pollKey();
    EXPECT_EQ(controller->pointerXdiff, 1);
    EXPECT_EQ(controller->pointerYdiff, -1);
    EXPECT_EQ(mouseAfterEvents(200, 112), std::make_pair(200, 112));
}

// The window grows round a pointer held at its old centre: that is no movement of the user's, and the pointer goes
// to the new centre, from which the next poll measures.
TEST_F(PointerTest, AResizedWindowMovesThePointerToItsNewCentreWithoutTurning)
{
    controller->pollKey();
    controller->pollKey();
    ASSERT_EQ(mouseAfterEvents(200, 112), std::make_pair(200, 112));
    SDL_SetWindowSize(window, 600, 300);
    ASSERT_EQ(mouseAfterEvents(200, 112), std::make_pair(200, 112));

    controller->pollKey();
    EXPECT_EQ(controller->pointerXdiff, 0);
    EXPECT_EQ(controller->pointerYdiff, 0);
    EXPECT_EQ(mouseAfterEvents(300, 150), std::make_pair(300, 150));

    warpTo(304, 150);
    controller->pollKey();
    EXPECT_EQ(controller->pointerXdiff, 4);
    EXPECT_EQ(controller->pointerYdiff, 0);
}

TEST_F(PointerTest, ClearKeysKeepsPointerDifferencesWheelAndTouches)
{
    controller->pollKey();
    warpTo(207, 124);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushWheel(3);
    pushFinger(SDL_FINGERDOWN, 2, 1, 0.5f, 0.5f);
    controller->pollKey();

    // Drops the key flags but keeps what the poll measured: 207 - 200 is 7 and 124 - 112 is 12.
    controller->clearKeys();
    EXPECT_EQ(pressedCount(*controller), 0);
    EXPECT_EQ(controller->pointerXdiff, 7);
    EXPECT_EQ(controller->pointerYdiff, 12);
    EXPECT_EQ(controller->wheelY, 3);
    EXPECT_EQ(controller->touches->size(), 1);
}

} // namespace
