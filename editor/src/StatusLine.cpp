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

} // namespace

StatusLine::StatusLine(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                       std::shared_ptr<VoxmereText::TextPainter> painter, const std::string& name, int atTop)
    : objectsContext(objectsContext.sharedPointer())
    , painter(std::move(painter))
{
    if (!this->painter) {
        VostrelCore::Utils::throwRuntimeException("StatusLine needs a text painter");
    }
    line = makeScreenOverlay(name, width, this->painter->lineHeight() + 2 * margin, left, atTop);
}

StatusLine::~StatusLine() = default;

void StatusLine::show(const std::string& text)
{
    if (inScene && text == shownText) {
        return;
    }
    auto material = DrovikUtils::getObjectSurfaceMaterial(line)->material;
    SDL_Surface* surface = material->surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, SDL_ALPHA_TRANSPARENT));
    if (SDL_Surface* painted = painter->paint(text, { 255, 255, 255, 255 })) {
        // A band as long as the text, the text on it.
        SDL_Rect band { 0, 0, std::min(width, painted->w + 2 * margin), surface->h };
        SDL_FillRect(surface, &band, SDL_MapRGBA(surface->format, 0, 0, 0, bandAlpha));
        SDL_SetSurfaceBlendMode(painted, SDL_BLENDMODE_BLEND);
        SDL_Rect at { margin, margin, painted->w, painted->h };
        SDL_BlitSurface(painted, nullptr, surface, &at);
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

int StatusLine::height() const { return DrovikUtils::getObjectSurfaceMaterial(line)->material->surface->h; }

std::string StatusLine::keptText(const std::filesystem::path& savePath,
                                 const VoxmereStorage::SceneFile::SaveState& state)
{
    using Stage = VoxmereStorage::SceneFile::SaveState::Stage;
    const std::string name = savePath.filename().string();
    const std::string why = state.note.empty() ? "" : " (" + state.note + ")";
    switch (state.stage) {
    case Stage::fresh:
        return name + ", new" + why;
    case Stage::saved:
        return name + ", saved" + why;
    case Stage::saving:
        return name + ", saving\u2026" + why;
    case Stage::failed:
        break;
    }
    return name + ", not saved: " + state.failure + why;
}

} // namespace Voxmere
