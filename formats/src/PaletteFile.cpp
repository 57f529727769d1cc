#include <VoxmereFormats/PaletteFile.h>

#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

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
    return std::nullopt;
}

PaletteFile::Palette PaletteFile::read(std::string_view text, Kind kind)
{
    const auto lines = linesOf(text);
    switch (kind) {
    case Kind::gimp:
        return readGimp(lines);
    case Kind::lospec:
        return readLospec(lines);
    case Kind::jasc:
        break;
    }
    return readJasc(lines);
}

std::string PaletteFile::write(const Palette& palette, Kind kind)
{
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
        throwRuntimeException(path.string() + ": not a palette file (.gpl, .hex, .pal)");
    }
    std::ifstream file(path, std::ios::binary);
    // A palette is a few kilobytes: anything far larger is no palette.
    constexpr std::streamsize mostBytes = 4 << 20;
    std::string bytes(static_cast<std::size_t>(mostBytes) + 1, '\0');
    if (!file) {
        throwRuntimeException(path.string() + ": cannot be read");
    }
    file.read(bytes.data(), mostBytes + 1);
    if (file.bad()) {
        throwRuntimeException(path.string() + ": cannot be read");
    }
    if (file.gcount() > mostBytes) {
        throwRuntimeException(path.string() + ": too large for a palette");
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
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
    if (!kind) {
        throwRuntimeException(path.string() + ": not a palette file (.gpl, .hex, .pal)");
    }
    VoxmereStorage::writeFileAtomically(path, write(palette, *kind));
}

} // namespace VoxmereFormats
