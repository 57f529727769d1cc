// Palette files as they come from anywhere, read as each kind: the reader refuses with std::runtime_error or
// reads colours that, written back in the same kind where it is written, read again to the same colours. Crashes, hangs
// and memory errors are findings.

#include <VoxmereFormats/PaletteFile.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using VoxmereFormats::PaletteFile;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Kind = PaletteFile::Kind;
    for (const auto kind : { Kind::gimp, Kind::lospec, Kind::jasc, Kind::vox, Kind::picture }) {
        PaletteFile::Palette palette;
        try {
            palette = PaletteFile::read(text, kind);
        } catch (const std::runtime_error&) {
            continue;
        }
        if (PaletteFile::onlyPalette(kind)
            && PaletteFile::read(PaletteFile::write(palette, kind), kind).colors != palette.colors) {
            std::abort();
        }
    }
    return 0;
}
