/*
 * Finds the DejaVu Sans file, opens it through SDL_ttf and renders text into ABGR8888 surfaces.
 * Opening a painter looks for the font, starts SDL_ttf if it is not running and hands the font to
 * the new object, which closes it when destroyed. A failure on that way gives null and a line on
 * standard error saying what the editor goes without. Painters must be gone before TTF_Quit is
 * called, since closing a font needs the library running.
 */
#include <VoxmereText/TextPainter.h>

#include <SDL2/SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <iostream>
#include <system_error>

namespace VoxmereText {

namespace {

    const char* const knownFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // What the editor goes without.
    const char* const withoutText = "the status line and the F1 help are not shown";

#ifdef __EMSCRIPTEN__
    // A web page has no fontconfig; the font is in its preloaded data at the known path.
    std::optional<std::filesystem::path> askFontconfig() { return std::nullopt; }
#else
    const char* const fontName = "DejaVu Sans:style=Book";

    std::optional<std::filesystem::path> askFontconfig()
    {
        if (!FcInit()) {
            return std::nullopt;
        }
        std::optional<std::filesystem::path> found;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fontName));
        // FcFontMatch expects a pattern that has been through both substitutions, the
        // configuration's rules first and then the defaults.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            // Fontconfig always answers with some font; only DejaVu's metrics are the ones laid out for.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch
                && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch
                && std::string(reinterpret_cast<const char*>(family)) == "DejaVu Sans") {
                // The string belongs to match, so it is copied into a path before match is
                // destroyed.
                found = std::filesystem::path(reinterpret_cast<const char*>(file));
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return found;
    }
#endif

} // namespace

std::optional<std::filesystem::path> TextPainter::findFont()
{
    std::error_code error;
    // The overload with an error code does not throw: a file that fontconfig names but that is
    // gone or unreachable counts as not found, and the known path is tried next.
    if (auto path = askFontconfig(); path && std::filesystem::is_regular_file(*path, error)) {
        return path;
    }
    if (std::filesystem::is_regular_file(knownFontPath, error)) {
        return std::filesystem::path(knownFontPath);
    }
    return std::nullopt;
}

std::unique_ptr<TextPainter> TextPainter::open(int pointSize)
{
    auto path = findFont();
    if (!path) {
        std::cerr << "No font found (DejaVu Sans, Debian package fonts-dejavu-core): " << withoutText << std::endl;
        return nullptr;
    }
    // TTF_Init counts its calls, so a second painter does not call it again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::cerr << "Text cannot be drawn (" << TTF_GetError() << "): " << withoutText << std::endl;
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path->c_str(), pointSize);
    if (!font) {
        std::cerr << "The font " << path->string() << " cannot be opened (" << TTF_GetError() << "): " << withoutText
                  << std::endl;
        return nullptr;
    }
    return std::make_unique<TextPainter>(font);
}

TextPainter::TextPainter(TTF_Font* font)
    : font(font)
{
}

TextPainter::~TextPainter() { TTF_CloseFont(font); }

SDL_Surface* TextPainter::paint(const std::string& text, SDL_Color color) const
{
    if (text.empty()) {
        return nullptr;
    }
    SDL_Surface* painted = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!painted) {
        return nullptr;
    }
    // SDL_ttf renders blended text as ARGB8888, so red and blue change places here. The first
    // surface is freed whether or not the conversion worked; if it failed, the caller gets null.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(painted, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(painted);
    return converted;
}

int TextPainter::lineHeight() const { return TTF_FontLineSkip(font); }

} // namespace VoxmereText
