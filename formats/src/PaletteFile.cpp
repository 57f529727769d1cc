#include <VoxmereFormats/PaletteFile.h>

#include "VoxFileParser.h"

#include <VoxmereFormats/PictureReader.h>
#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace VoxmereFormats {

using VostrelCore::Utils::throwRuntimeException;

namespace {

    constexpr std::string_view gimpHeader = "GIMP Palette";
    constexpr std::string_view jascHeader = "JASC-PAL";

    // The lines without their ends, "\r\n" or "\n".
    std::vector<std::string_view> linesOf(std::string_view text)
    {
        std::vector<std::string_view> lines;
        while (!text.empty()) {
            const auto end = text.find('\n');
            auto line = text.substr(0, end);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            lines.push_back(line);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        return lines;
    }

    std::string_view trimmed(std::string_view text)
    {
        const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        while (!text.empty() && isSpace(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && isSpace(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }

    [[noreturn]] void refuse(std::size_t lineIndex, const std::string& what)
    {
        throwRuntimeException("line " + std::to_string(lineIndex + 1) + ": " + what);
    }

    void add(PaletteFile::Palette& palette, VoxmereScene::Color color, std::size_t lineIndex)
    {
        if (palette.colors.size() == PaletteFile::mostColors) {
            refuse(lineIndex, "more than " + std::to_string(PaletteFile::mostColors) + " colours");
        }
        palette.colors.push_back(color);
    }

    // Three numbers 0 to 255 at the line's start, separated by blanks; what follows is the colour's name.
    VoxmereScene::Color decimalColor(std::string_view line, std::size_t lineIndex)
    {
        int channels[3];
        std::size_t at = 0;
        for (int& channel : channels) {
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
                at++;
            }
            const std::size_t start = at;
            int value = 0;
            while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) && at - start < 4) {
                value = value * 10 + (line[at] - '0');
                at++;
            }
            if (at == start || value > 255 || (at < line.size() && line[at] != ' ' && line[at] != '\t')) {
                refuse(lineIndex, "expected three numbers 0 to 255 (red, green, blue)");
            }
            channel = value;
        }
        return { static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                 static_cast<std::uint8_t>(channels[2]) };
    }

    PaletteFile::Palette readGimp(const std::vector<std::string_view>& lines)
    {
        if (lines.empty() || trimmed(lines.front()) != gimpHeader) {
            refuse(0, "expected \"GIMP Palette\"");
        }
        PaletteFile::Palette palette;
        for (std::size_t index = 1; index < lines.size(); index++) {
            const auto line = trimmed(lines[index]);
            if (line.empty() || line.starts_with('#')) {
                continue;
            }
            if (line.starts_with("Name:")) {
                palette.name = std::string(trimmed(line.substr(5)));
            } else if (!line.starts_with("Columns:")) {
                add(palette, decimalColor(line, index), index);
            }
        }
        return palette;
    }

    int hexDigit(char c)
    {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    PaletteFile::Palette readLospec(const std::vector<std::string_view>& lines)
    {
        PaletteFile::Palette palette;
        for (std::size_t index = 0; index < lines.size(); index++) {
            auto line = trimmed(lines[index]);
            if (line.empty()) {
                continue;
            }
            if (line.starts_with('#')) {
                line.remove_prefix(1);
            }
            int digits[6];
            for (std::size_t at = 0; at < 6; at++) {
                digits[at] = at < line.size() ? hexDigit(line[at]) : -1;
            }
            if (line.size() != 6 || std::find(std::begin(digits), std::end(digits), -1) != std::end(digits)) {
                refuse(index, "expected six hex digits (RRGGBB)");
            }
            add(palette,
                { static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
                  static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
                  static_cast<std::uint8_t>(digits[4] * 16 + digits[5]) },
                index);
        }
        return palette;
    }

    PaletteFile::Palette readJasc(const std::vector<std::string_view>& lines)
    {
        if (lines.empty() || trimmed(lines[0]) != jascHeader) {
            refuse(0, "expected \"JASC-PAL\"");
        }
        if (lines.size() < 2 || trimmed(lines[1]) != "0100") {
            refuse(1, "expected the version \"0100\"");
        }
        const auto countText = lines.size() < 3 ? std::string_view() : trimmed(lines[2]);
        std::size_t count = 0;
        for (const char c : countText) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || count > PaletteFile::mostColors) {
                refuse(2, "expected the number of colours");
            }
            count = count * 10 + static_cast<std::size_t>(c - '0');
        }
        if (countText.empty() || count > PaletteFile::mostColors) {
            refuse(2, "expected the number of colours, at most " + std::to_string(PaletteFile::mostColors));
        }
        PaletteFile::Palette palette;
        for (std::size_t index = 3; index < lines.size(); index++) {
            const auto line = trimmed(lines[index]);
            if (!line.empty()) {
                add(palette, decimalColor(line, index), index);
            }
        }
        if (palette.colors.size() != count) {
            refuse(lines.size() - 1, "the header says " + std::to_string(count) + " colours, the file holds "
                                         + std::to_string(palette.colors.size()));
        }
        return palette;
    }

    PaletteFile::Palette readVox(std::string_view bytes)
    {
        const auto file = VoxFileParser::parse(bytes);
        // Entry 0 is no colour: the empty cell.
        return { "", { file.palette.begin() + 1, file.palette.end() } };
    }

    PaletteFile::Palette readPicture(std::string_view bytes)
    {
        const auto reading = PictureReader::read(bytes);
        if (!reading.finished) {
            throwRuntimeException(reading.notes.empty() ? "not a picture" : reading.notes.back());
        }
        // The picture stands with its top row highest: the rows from the top, each from the left.
        auto cubes = reading.scene.cubes();
        std::stable_sort(cubes.begin(), cubes.end(),
                         [](const VoxmereScene::Cube& one, const VoxmereScene::Cube& other) {
                             return one.cell.y != other.cell.y ? one.cell.y > other.cell.y : one.cell.x < other.cell.x;
                         });
        PaletteFile::Palette palette;
        std::unordered_set<std::uint32_t> seen;
        for (const auto& cube : cubes) {
            if (seen.insert(cube.color.rgb()).second) {
                if (palette.colors.size() == PaletteFile::mostColors) {
                    throwRuntimeException("more than " + std::to_string(PaletteFile::mostColors) + " colours");
                }
                palette.colors.push_back(cube.color);
            }
        }
        return palette;
    }

    std::string hexOf(VoxmereScene::Color color)
    {
        char text[8];
        std::snprintf(text, sizeof(text), "%02x%02x%02x", color.red, color.green, color.blue);
        return text;
    }

} // namespace

std::optional<PaletteFile::Kind> PaletteFile::kindOf(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".gpl") {
        return Kind::gimp;
    }
    if (extension == ".hex") {
        return Kind::lospec;
    }
    if (extension == ".pal") {
        return Kind::jasc;
    }
    if (extension == ".vox") {
        return Kind::vox;
    }
    if (extension == ".png") {
        return Kind::picture;
    }
    return std::nullopt;
}

PaletteFile::Palette PaletteFile::read(std::string_view text, Kind kind)
{
    const auto lines = onlyPalette(kind) ? linesOf(text) : std::vector<std::string_view>();
    switch (kind) {
    case Kind::gimp:
        return readGimp(lines);
    case Kind::lospec:
        return readLospec(lines);
    case Kind::jasc:
        return readJasc(lines);
    case Kind::vox:
        return readVox(text);
    case Kind::picture:
        break;
    }
    return readPicture(text);
}

std::string PaletteFile::write(const Palette& palette, Kind kind)
{
    if (!onlyPalette(kind)) {
        throwRuntimeException("palettes are saved as .gpl, .hex or .pal");
    }
    std::ostringstream text;
    switch (kind) {
    case Kind::gimp: {
        // A name's line end would end the header early.
        std::string name = palette.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        text << gimpHeader << "\nName: " << name << "\nColumns: 8\n#\n";
        for (const auto& color : palette.colors) {
            char line[32];
            std::snprintf(line, sizeof(line), "%3d %3d %3d\t#%s\n", color.red, color.green, color.blue,
                          hexOf(color).c_str());
            text << line;
        }
        break;
    }
    case Kind::lospec:
        for (const auto& color : palette.colors) {
            text << hexOf(color) << "\n";
        }
        break;
    case Kind::vox:
    case Kind::picture:
    case Kind::jasc:
        text << jascHeader << "\r\n0100\r\n" << palette.colors.size() << "\r\n";
        for (const auto& color : palette.colors) {
            text << int { color.red } << " " << int { color.green } << " " << int { color.blue } << "\r\n";
        }
        break;
    }
    return text.str();
}

PaletteFile::Palette PaletteFile::load(const std::filesystem::path& path)
{
    const auto kind = kindOf(path);
    if (!kind) {
        throwRuntimeException(path.string() + ": not a palette file (.gpl, .hex, .pal, .vox, .png)");
    }
    // A palette file is a few kilobytes; a scene or picture is refused where the editor would refuse to open it.
    const std::uintmax_t mostBytes = onlyPalette(*kind) ? std::uintmax_t { 4 } << 20 : SceneFormat::sizeLimit;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        throwRuntimeException(path.string() + ": cannot be read");
    }
    if (size > mostBytes) {
        throwRuntimeException(path.string() + ": too large for a palette");
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    if (file.gcount() != static_cast<std::streamsize>(size)) {
        throwRuntimeException(path.string() + ": cannot be read");
    }
    Palette palette;
    try {
        palette = read(bytes, *kind);
    } catch (const std::runtime_error& error) {
        throwRuntimeException(path.string() + ": " + error.what());
    }
    if (palette.colors.empty()) {
        throwRuntimeException(path.string() + ": holds no colour");
    }
    if (palette.name.empty()) {
        palette.name = path.stem().string();
    }
    return palette;
}

void PaletteFile::save(const Palette& palette, const std::filesystem::path& path)
{
    const auto kind = kindOf(path);
    if (!kind || !onlyPalette(*kind)) {
        throwRuntimeException(path.string() + ": palettes are saved as .gpl, .hex or .pal");
    }
    VoxmereStorage::writeFileAtomically(path, write(palette, *kind));
}

} // namespace VoxmereFormats
