#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace VoxmereText {

// Lines of text in one font and size, painted into new surfaces of the toolkit's pixel format (ABGR8888)
// with the text's coverage in their alpha.
class TextPainter {
public:
    // The DejaVu Sans file fontconfig names, or the one Debian's fonts-dejavu-core installs; none when neither
    // exists.
    static std::optional<std::filesystem::path> findFont();
    // Null, with the reason on standard error, when no font can be found or opened.
    static std::unique_ptr<TextPainter> open(int pointSize);

    explicit TextPainter(TTF_Font* font);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The caller frees the surface; null for an empty text.
    SDL_Surface* paint(const std::string& text, SDL_Color color) const;
    int lineHeight() const;

private:
    TTF_Font* font;
};

} // namespace VoxmereText
