#include <Voxmere/ControlsHelp.h>

#include <Voxmere/PaletteStrip.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/makeScreenOverlay.h>

#include <VoxmereEditing/ToolTable.h>

#include <VoxmereText/TextPainter.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <memory>

namespace Voxmere {

namespace {

    constexpr Uint8 dimAlpha = 150;
    constexpr Uint8 panelAlpha = 240;
    constexpr int padding = 16;
    constexpr int columnGap = 24;
    constexpr int hintGap = 4;
    constexpr SDL_Color white { 255, 255, 255, 255 };
    constexpr SDL_Color keyColor { 255, 220, 120, 255 };
    constexpr SDL_Color noteColor { 190, 190, 190, 255 };

    const char* const title = "Controls";
    const char* const footer = "Any key closes this help";

    // Lets the painted texts free their surfaces when they go out of scope at the end of
    // paintSheet.
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Painted = std::unique_ptr<SDL_Surface, SurfaceFree>;

    // A text may be null; it then counts as no width here and blend draws nothing for it.
    int widthOf(const Painted& text) { return text ? text->w : 0; }

    void blend(const Painted& text, SDL_Surface* onto, int x, int y)
    {
        if (!text) {
            return;
        }
        // With blending, the transparent parts of the text let the panel show through instead of
        // overwriting it.
        SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
        // SDL writes the clipped rectangle back into this one, so it is a local copy.
        SDL_Rect at { x, y, text->w, text->h };
        SDL_BlitSurface(text.get(), nullptr, onto, &at);
    }

    // The painted title, table and footer, and the panel they take.
    struct SheetText {
        SheetText(const VoxmereText::TextPainter& painter,
                  const std::vector<std::pair<std::string, std::string>>& controls)
            : heading(painter.paint(title, white))
            , closing(painter.paint(footer, noteColor))
            , line(painter.lineHeight())
            // The title, half a line, the rows, half a line, the footer.
            , gap(line / 2)
        {
            for (const auto& [key, what] : controls) {
                rows.emplace_back(painter.paint(key, keyColor), painter.paint(what, white));
                keyWidth = std::max(keyWidth, widthOf(rows.back().first));
                whatWidth = std::max(whatWidth, widthOf(rows.back().second));
            }
            const int rowCount = static_cast<int>(rows.size());
            panelWidth
                = 2 * padding + std::max({ keyWidth + columnGap + whatWidth, widthOf(heading), widthOf(closing) });
            panelHeight = 2 * padding + (rowCount + 2) * line + 2 * gap;
        }

        // Centred in the window, clear of the palette strip at the bottom (and so of the status line at the top).
        bool fits(int windowWidth, int windowHeight) const
        {
            const int stripHeight = PaletteStrip::bottomMargin + 2 * PaletteStrip::padding + PaletteStrip::swatchHeight;
            return panelWidth <= windowWidth && panelHeight <= windowHeight - 2 * stripHeight;
        }

        Painted heading;
        Painted closing;
        std::vector<std::pair<Painted, Painted>> rows;
        int line;
        int gap;
        int keyWidth = 0;
        int whatWidth = 0;
        int panelWidth = 0;
        int panelHeight = 0;
    };

    // Sizes the sheet falls back to, largest first, when the table outgrows the window in the status line's size.
    constexpr int smallerPointSizes[] = { 13, 12, 11, 10, 9, 8 };

} // namespace

const std::vector<std::pair<std::string, std::string>> ControlsHelp::controls = VoxmereEditing::ToolTable::helpLines();

ControlsHelp::ControlsHelp(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                           std::shared_ptr<VoxmereText::TextPainter> painter, int windowWidth, int windowHeight)
    : objectsContext(objectsContext.sharedPointer())
    , painter(std::move(painter))
    , windowWidth(windowWidth)
    , windowHeight(windowHeight)
{
    // The parameter has been moved from by now, so the member is the one to check.
    if (!this->painter) {
        VostrelCore::Utils::throwRuntimeException("ControlsHelp needs a text painter");
    }
}

ControlsHelp::~ControlsHelp() = default;

void ControlsHelp::open()
{
    dropHint();
    // A second call while open must not add the sheet to the context twice.
    if (opened) {
        return;
    }
    if (!sheet) {
        paintSheet();
    }
    objectsContext->addObject(sheet);
    opened = true;
}

bool ControlsHelp::isOpen() const { return opened; }

void ControlsHelp::closeOnAnyKey(DrovikInputController& input)
{
    if (opened && input.keyWentDown) {
        close();
        // Set even if the key is already up again, so that the keys of this very poll are dropped
        // at least once. It then stays set from poll to poll until nothing is held.
        closingPressHeld = true;
    }
    if (closingPressHeld) {
        takeClosingPress(input);
    }
}

// Held keys repeat, and a held use key or button acts on release: until everything held at closing is up,
// the keys are dropped after each poll. A request to close the window is kept; Escape is a key like the others.
void ControlsHelp::takeClosingPress(DrovikInputController& input)
{
    closingPressHeld = input.isAnyKeyOrButtonHeld();
    // Read before clearKeys and put back after it, so that the request survives whatever clearKeys
    // resets. Escape alone leaves exitKeyPressed false and so only closes the help.
    const bool windowClosing = input.windowCloseRequested;
    input.clearKeys();
    input.exitKeyPressed = windowClosing;
}

// Expects the sheet to be in the scene. The painted sheet is kept for the next opening.
void ControlsHelp::close()
{
    objectsContext->removeObject(sheet);
    opened = false;
}

void ControlsHelp::fitWindow(int width, int height)
{
    if (width == windowWidth && height == windowHeight) {
        return;
    }
    windowWidth = width;
    windowHeight = height;
    if (!sheet) {
        return;
    }
    const bool wasOpen = opened;
    if (wasOpen) {
        close();
    }
    sheet = nullptr;
    if (wasOpen) {
        open();
    }
}

void ControlsHelp::showHint(int statusLineHeight)
{
    hint = std::make_shared<StatusLine>(VostrelCore::Utils::Shortcuts::toNotNull(objectsContext), painter,
                                        "controls hint", StatusLine::top + statusLineHeight + hintGap);
    hint->show("F1: controls");
}

void ControlsHelp::dropHint()
{
    if (hint) {
        hint->hide();
        hint = nullptr;
    }
}

// The scene dimmed, and a dark panel in the middle with the title, the table and how to close it.
void ControlsHelp::paintSheet()
{
    sheet = makeScreenOverlay("controls help", windowWidth, windowHeight, 0, 0);
    auto surfaceMaterial = DrovikUtils::getObjectSurfaceMaterial(sheet);
    SDL_Surface* surface = surfaceMaterial->material->surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, dimAlpha));

    auto text = std::make_unique<SheetText>(*painter, controls);
    for (int pointSize : smallerPointSizes) {
        if (text->fits(windowWidth, windowHeight)) {
            break;
        }
        if (auto smaller = VoxmereText::TextPainter::open(pointSize)) {
            text = std::make_unique<SheetText>(*smaller, controls);
        }
    }

    const int line = text->line;
    const int gap = text->gap;
    const int rowCount = static_cast<int>(text->rows.size());
    const int left = (windowWidth - text->panelWidth) / 2;
    const int top = (windowHeight - text->panelHeight) / 2;
    SDL_Rect panel { left, top, text->panelWidth, text->panelHeight };
    SDL_FillRect(surface, &panel, SDL_MapRGBA(surface->format, 0, 0, 0, panelAlpha));

    const int x = left + padding;
    blend(text->heading, surface, x, top + padding);
    for (int index = 0; index < rowCount; index++) {
        const int y = top + padding + (index + 1) * line + gap;
        blend(text->rows[index].first, surface, x, y);
        blend(text->rows[index].second, surface, x + text->keyWidth + columnGap, y);
    }
    blend(text->closing, surface, x, top + padding + (rowCount + 1) * line + 2 * gap);
    surfaceMaterial->material->needsTextureUpdate = true;
}

} // namespace Voxmere
