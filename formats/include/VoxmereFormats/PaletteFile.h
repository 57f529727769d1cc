#pragma once

#include <VoxmereScene/Color.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// Palette files, lists of colours that painting programs share: GIMP's .gpl, Lospec's .hex (a line of six hex
// digits a colour) and Paint Shop Pro's JASC .pal; and the palettes of other files: a MagicaVoxel .vox file's 255
// colours, and the colours of a .png picture of swatches, each once, as its rows show them from the top. Each is
// known by its name's ending; only the first three are written.
class PaletteFile {
public:
    // More colours than any painting program lists: a larger file is refused, not read.
    static constexpr std::size_t mostColors = 65536;

    struct Palette {
        std::string name;
        std::vector<VoxmereScene::Color> colors;

        friend bool operator==(const Palette&, const Palette&) = default;
    };

    enum class Kind { gimp, lospec, jasc, vox, picture };

    // None for a name that is no palette file's.
    static std::optional<Kind> kindOf(const std::filesystem::path& path);
    // A file of a kind that holds a palette and nothing else (not a scene or a picture).
    static bool onlyPalette(Kind kind) { return kind == Kind::gimp || kind == Kind::lospec || kind == Kind::jasc; }
    // Throws std::runtime_error saying which line is wrong and how.
    static Palette read(std::string_view text, Kind kind);
    // Only for the kinds that hold a palette alone; throws std::runtime_error for the others.
    static std::string write(const Palette& palette, Kind kind);
    // Throws std::runtime_error naming the file when it cannot be read, is no palette file or holds no colour.
    static Palette load(const std::filesystem::path& path);
    // Written whole beside and renamed over the file, so that a failed save leaves the old one.
    static void save(const Palette& palette, const std::filesystem::path& path);
};

} // namespace VoxmereFormats
