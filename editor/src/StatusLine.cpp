/*
 * Shows one line of text on a dark band as a screen overlay, and composes the text that tells how
 * the scene file's saving stands. The overlay is made once at full width; show() repaints it when
 * the text differs and adds or updates it in the scene, and hide() only takes it out. `inScene`
 * and `shownText` together decide whether a call has anything to do.
 */
#include <Voxmere/StatusLine.h>

#include <Voxmere/makeScreenOverlay.h>

#include <VoxmereText/TextPainter.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace Voxmere {

namespace {

    constexpr Uint8 bandAlpha = 170;

    // A UTF-8 character's first byte; any other byte of it continues it.
    bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

    // The byte where the character numbered `characters` from the start begins, or the end.
    std::size_t byteOfCharacter(const std::string& text, std::size_t characters)
    {
        std::size_t counted = 0;
        for (std::size_t byte = 0; byte < text.size(); byte++) {
            // The count goes up only on first bytes, as && skips it for the others. In "éa" the é
            // takes bytes 0 and 1, so character 1 is found at byte 2.
            if (startsCharacter(text[byte]) && counted++ == characters) {
                return byte;
            }
        }
        return text.size();
    }

    // The name's start and end around an ellipsis, so that its extension stays in sight.
    std::string shortenedInTheMiddle(const std::string& name)
    {
        const auto characters = static_cast<std::size_t>(std::count_if(name.begin(), name.end(), startsCharacter));
        if (characters <= StatusLine::longestName) {
            return name;
        }
        // One character is set aside for the ellipsis. If the limit were 40, 39 would be kept: 19
        // from the start and 20 from the end. Counting in characters keeps a cut from landing
        // inside a UTF-8 sequence.
        const std::size_t kept = StatusLine::longestName - 1;
        const std::size_t head = kept / 2;
        const std::size_t tail = kept - head;
        return name.substr(0, byteOfCharacter(name, head)) + "\u2026"
               + name.substr(byteOfCharacter(name, characters - tail));
    }

} // namespace

StatusLine::StatusLine(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                       std::shared_ptr<VoxmereText::TextPainter> painter, const std::string& name, int atTop)
    : objectsContext(objectsContext.sharedPointer())
    , painter(std::move(painter))
{
    // The line's height comes from the painter's font, so there is no line without one.
    if (!this->painter) {
        VostrelCore::Utils::throwRuntimeException("StatusLine needs a text painter");
    }
    line = makeScreenOverlay(name, width, this->painter->lineHeight() + 2 * margin, left, atTop);
}

StatusLine::~StatusLine() = default;

void StatusLine::show(const std::string& text)
{
    // The same text still has to go on after hide(), which leaves `shownText` as it was; hence the
    // test of `inScene`.
    if (inScene && text == shownText) {
        return;
    }
    auto material = DrovikUtils::getObjectSurfaceMaterial(line)->material;
    SDL_Surface* surface = material->surface;
    // Clears the full width, since a shorter text would otherwise leave the end of a longer one
    // standing. When the painter returns no surface, the line stays blank.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, SDL_ALPHA_TRANSPARENT));
    if (SDL_Surface* painted = painter->paint(text, { 255, 255, 255, 255 })) {
        // A band as long as the text, the text on it.
        SDL_Rect band { 0, 0, std::min(width, painted->w + 2 * margin), surface->h };
        SDL_FillRect(surface, &band, SDL_MapRGBA(surface->format, 0, 0, 0, bandAlpha));
        // With blending on, the band shows through the transparent parts of the painted text. Text
        // wider than the line is clipped by the blit.
        SDL_SetSurfaceBlendMode(painted, SDL_BLENDMODE_BLEND);
        SDL_Rect at { margin, margin, painted->w, painted->h };
        SDL_BlitSurface(painted, nullptr, surface, &at);
        // The painted surface belongs to this call and is freed on each repaint.
        SDL_FreeSurface(painted);
    }
    material->needsTextureUpdate = true;
    shownText = text;
    if (inScene) {
        objectsContext->updateObject(line);
    } else {
        objectsContext->addObject(line);
        inScene = true;
    }
}

void StatusLine::hide()
{
    if (inScene) {
        objectsContext->removeObject(line);
        inScene = false;
    }
}

// Read from the surface itself, so it equals the text's line height plus both margins.
int StatusLine::height() const { return DrovikUtils::getObjectSurfaceMaterial(line)->material->surface->h; }

std::string StatusLine::keptText(const std::filesystem::path& savePath,
                                 const VoxmereStorage::SceneFile::SaveState& state)
{
    using Stage = VoxmereStorage::SceneFile::SaveState::Stage;
    // Gives lines such as "castle.json, saved", with the state's note, if any, in brackets at the
    // end.
    const std::string name = shortenedInTheMiddle(savePath.filename().string());
    const std::string why = state.note.empty() ? "" : " (" + state.note + ")";
    switch (state.stage) {
    case Stage::fresh:
        return name + ", new" + why;
    case Stage::saved:
        return name + ", saved" + why;
    case Stage::saving:
        return name + ", saving\u2026" + why;
    case Stage::failed:
        // Leaves the switch for the return below, so that every path out of the function returns a
        // text.
        break;
    }
    return name + ", not saved: " + state.failure + why;
}

} // namespace Voxmere
