#include "PngBytes.h"

#include <VoxmereFormats/PaletteFile.h>
#include <VoxmereFormats/VoxWriter.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using VoxmereFormats::PaletteFile;
using Kind = PaletteFile::Kind;
using VoxmereScene::Color;

const std::vector<Color> fourColours = { { 255, 0, 0 }, { 0, 255, 0 }, { 0, 0, 255 }, { 20, 30, 40 } };

// What GIMP, Lospec and Paint Shop Pro write, with the liberties other writers take.
TEST(PaletteFile, ReadsEachKind)
{
    const struct {
        const char* name;
        Kind kind;
        std::string text;
        std::string paletteName;
    } cases[] = {
        { "Gimp", Kind::gimp,
          "GIMP Palette\nName: Four\nColumns: 4\n#\n255   0   0\tRed\n  0 255   0\tGreen\n  0   0 255\tBlue\n"
          " 20  30  40\n",
          "Four" },
        { "GimpCrlfNoNameComments", Kind::gimp,
          "GIMP Palette\r\n# made by hand\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n"
          "20 30 40 Untitled\r\n",
          "" },
        { "Lospec", Kind::lospec, "ff0000\n00ff00\n0000FF\n141e28\n", "" },
        { "LospecHashesBlankLinesNoLastEnd", Kind::lospec, "#ff0000\n\n#00ff00\r\n0000ff\n#141E28", "" },
        { "Jasc", Kind::jasc, "JASC-PAL\r\n0100\r\n4\r\n255 0 0\r\n0 255 0\r\n0 0 255\r\n20 30 40\r\n", "" },
    };
    for (const auto& test : cases) {
        const auto palette = PaletteFile::read(test.text, test.kind);
        EXPECT_EQ(palette.colors, fourColours) << test.name;
        EXPECT_EQ(palette.name, test.paletteName) << test.name;
    }
}

// A .vox file's 255 colours, the scene's first; a picture's colours each once, row by row from the top.
TEST(PaletteFile, ReadsTheColoursOfVoxFilesAndPictures)
{
    VoxmereScene::Scene scene;
    for (int index = 0; index < 4; index++) {
        scene.place({ { index, 0, 0 }, fourColours[static_cast<std::size_t>(index)] });
    }
    const auto vox = PaletteFile::read(VoxmereFormats::VoxWriter::write(scene).bytes, Kind::vox);
    ASSERT_EQ(vox.colors.size(), 255U);
    EXPECT_EQ(std::vector(vox.colors.begin(), vox.colors.begin() + 4), fourColours);

    const std::array<std::uint8_t, 4> red { 255, 0, 0, 255 };
    const std::array<std::uint8_t, 4> green { 0, 255, 0, 255 };
    const std::array<std::uint8_t, 4> blue { 0, 0, 255, 255 };
    const std::array<std::uint8_t, 4> clear { 1, 2, 3, 0 };
    const std::array<std::uint8_t, 4> last { 20, 30, 40, 255 };
    const auto picture = PngBytes::rgba(3, { red, green, red, blue, clear, last });
    EXPECT_EQ(PaletteFile::read(picture, Kind::picture).colors, fourColours);
    EXPECT_THROW(PaletteFile::read("not a picture", Kind::picture), std::runtime_error);
    EXPECT_THROW(PaletteFile::read("not a vox file", Kind::vox), std::runtime_error);
    EXPECT_THROW(PaletteFile::write({ "", fourColours }, Kind::vox), std::runtime_error);
}

TEST(PaletteFile, RefusesBrokenFilesSayingTheLine)
{
    const struct {
        const char* name;
        Kind kind;
        std::string text;
        std::string error;
    } cases[] = {
        { "GimpWithoutHeader", Kind::gimp, "255 0 0\n", "line 1: expected \"GIMP Palette\"" },
        { "GimpChannelTooLarge", Kind::gimp, "GIMP Palette\n255 0 0\n256 0 0\n", "line 3: expected three numbers" },
        { "GimpTwoChannels", Kind::gimp, "GIMP Palette\n255 0\n", "line 2: expected three numbers" },
        { "GimpNegative", Kind::gimp, "GIMP Palette\n-1 0 0\n", "line 2: expected three numbers" },
        { "GimpLetterInNumber", Kind::gimp, "GIMP Palette\n25a 0 0\n", "line 2: expected three numbers" },
        { "LospecFiveDigits", Kind::lospec, "ff000\n", "line 1: expected six hex digits" },
        { "LospecNotHex", Kind::lospec, "ff0000\nff00zz\n", "line 2: expected six hex digits" },
        { "LospecEightDigits", Kind::lospec, "ff0000ff\n", "line 1: expected six hex digits" },
        { "JascWrongVersion", Kind::jasc, "JASC-PAL\n0200\n1\n0 0 0\n", "line 2: expected the version" },
        { "JascCountTooLarge", Kind::jasc, "JASC-PAL\n0100\n99999999999999999999\n", "line 3: expected the number" },
        { "JascFewerThanSaid", Kind::jasc, "JASC-PAL\n0100\n3\n0 0 0\n1 1 1\n", "says 3 colours, the file holds 2" },
        { "JascEmpty", Kind::jasc, "", "line 1: expected \"JASC-PAL\"" },
    };
    for (const auto& test : cases) {
        try {
            PaletteFile::read(test.text, test.kind);
            ADD_FAILURE() << test.name << ": read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.error), std::string::npos)
                << test.name << ": " << error.what();
        }
    }
}

TEST(PaletteFile, RefusesMoreColoursThanAnyPaletteHolds)
{
    std::string text;
    for (std::size_t index = 0; index <= PaletteFile::mostColors; index++) {
        text += "000000\n";
    }
    EXPECT_THROW(PaletteFile::read(text, Kind::lospec), std::runtime_error);
    text.resize(text.size() - 7);
    EXPECT_EQ(PaletteFile::read(text, Kind::lospec).colors.size(), PaletteFile::mostColors);
}

TEST(PaletteFile, SavedFilesLoadBackByTheirEnding)
{
    const auto folder = std::filesystem::temp_directory_path() / ("voxmere-palette-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const PaletteFile::Palette palette { "Four", fourColours };
    for (const char* name : { "four.gpl", "four.hex", "FOUR.PAL" }) {
        const auto path = folder / name;
        PaletteFile::save(palette, path);
        const auto loaded = PaletteFile::load(path);
        EXPECT_EQ(loaded.colors, fourColours) << name;
        // Only GIMP's files name their palette: the others take the file's name.
        EXPECT_EQ(loaded.name, PaletteFile::kindOf(path) == Kind::gimp ? "Four" : path.stem().string()) << name;
    }
    std::ofstream(folder / "empty.gpl") << "GIMP Palette\nName: none\n";
    EXPECT_THROW(PaletteFile::load(folder / "empty.gpl"), std::runtime_error);
    EXPECT_THROW(PaletteFile::load(folder / "missing.gpl"), std::runtime_error);
    for (const char* name : { "four.txt", "four.vox", "four.png" }) {
        EXPECT_THROW(PaletteFile::save(palette, folder / name), std::runtime_error) << name;
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
