#include <VoxmereConvert/Converter.h>
#include <VoxmereConvert/ScenePicture.h>

#include <VoxmereFormats/PictureReader.h>
#include <VoxmereFormats/SceneFormat.h>

#include <VoxmereStorage/readRegularFile.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <VoxmereVersion.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace VoxmereConvert {

namespace {

    using VostrelCore::Utils::throwRuntimeException;
    using VoxmereFormats::SceneFormat;

    constexpr const char* usage = "Usage: voxmere-convert IN OUT\n";

    // "A, B and C" of the extensions of the formats that pass, each once.
    template <typename Passes> std::string extensions(Passes passes, const char* lastJoin)
    {
        std::vector<std::string_view> names;
        for (const SceneFormat& format : SceneFormat::all()) {
            if (passes(format) && std::find(names.begin(), names.end(), format.extension) == names.end()) {
                names.push_back(format.extension);
            }
        }
        std::string list;
        for (std::size_t index = 0; index < names.size(); index++) {
            list += index == 0 ? "" : index + 1 == names.size() ? lastJoin : ", ";
            list += names[index];
        }
        return list;
    }

    std::string help()
    {
        std::string text = std::string(usage)
                           + "       voxmere-convert IN OUT --ascii | --slices | --depth N\n"
                             "Reads the scene of IN and writes it to OUT; the extensions name the formats, and an "
                             "option one of its extension's:\n";
        const auto nameOf = [](const SceneFormat& format) {
            return std::string(format.extension) + (format.option.empty() ? "" : " " + std::string(format.option));
        };
        std::size_t column = 0;
        for (const SceneFormat& format : SceneFormat::all()) {
            column = std::max(column, nameOf(format).size() + 2);
        }
        for (const SceneFormat& format : SceneFormat::all()) {
            std::string name = nameOf(format);
            name.resize(column, ' ');
            text += "  " + name + std::string(format.about) + "\n";
        }
        return text + "  " + std::string("--depth N").append(column - 9, ' ')
               + "a picture IN makes columns of N cells (1 to " + std::to_string(VoxmereFormats::PictureReader::deepest)
               + ") from z = 0 toward -z, not one cell\n"
                 "What loading or writing changes is reported on standard error. OUT is replaced whole or not at "
                 "all.\n"
                 "Exit status: 0 when OUT was written, 1 when not.\n";
    }

    // Screened before it is read, as the editor screens its scene file: what cannot be a scene, a device or a
    // named pipe is refused without reading on, and no file is read past what a scene file may hold.
    std::string readScene(const std::filesystem::path& path, const SceneFormat& format)
    {
        if (const std::string refusal = VoxmereStorage::screenRegularFile(path, format.screen); !refusal.empty()) {
            throwRuntimeException("cannot read " + path.string() + ": it cannot be a scene (" + refusal + ")");
        }
        std::string bytes;
        struct stat status;
        if (const int error = VoxmereStorage::readRegularFile(path, bytes, status,
                                                              static_cast<std::size_t>(SceneFormat::sizeLimit - 1))) {
            throwRuntimeException("cannot read " + path.string() + ": "
                                  + (error == EINVAL ? "not a regular file" : std::strerror(error)));
        }
        return bytes;
    }

    const SceneFormat& formatOf(const std::filesystem::path& path, std::string_view option = {})
    {
        const SceneFormat* format = SceneFormat::of(path, option);
        if (format) {
            return *format;
        }
        if (!option.empty() && SceneFormat::of(path)) {
            throwRuntimeException(
                std::string(option) + " is for "
                + extensions([&](const SceneFormat& other) { return other.option == option; }, " and ") + " files, not "
                + path.string());
        }
        throwRuntimeException("the extension of " + path.string() + " names no format: use "
                              + extensions([](const SceneFormat&) { return true; }, " or "));
    }

    bool isOutputOption(std::string_view argument)
    {
        const auto formats = SceneFormat::all();
        return std::any_of(formats.begin(), formats.end(), [&](const SceneFormat& format) {
            return !format.option.empty() && format.option == argument;
        });
    }

    // From 1 to the deepest a picture reads, in decimal digits only.
    std::optional<int> depthOf(const std::string& text)
    {
        int depth = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
        if (error != std::errc() || end != text.data() + text.size() || depth < 1
            || depth > VoxmereFormats::PictureReader::deepest) {
            return std::nullopt;
        }
        return depth;
    }

    // A picture read deeper than a cell is the picture reader's own; every other reading is the format's.
    VoxmereFormats::SceneReading readingOf(const SceneFormat& format, const std::string& input,
                                           std::optional<int> depth)
    {
        const std::string bytes = readScene(input, format);
        if (!depth) {
            return format.read(bytes);
        }
        try {
            return VoxmereFormats::PictureReader::read(bytes, *depth);
        } catch (const std::runtime_error& error) {
            throwRuntimeException(input + ": " + error.what());
        }
    }

} // namespace

// Both streams are kept by reference and must outlive the converter.
Converter::Converter(std::ostream& out, std::ostream& errors)
    : out(out)
    , errors(errors)
{
}

int Converter::run(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        out << help();
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "voxmere-convert " << Voxmere::version << "\n";
        return 0;
    }
    std::vector<std::string> files;
    Options options;
    for (std::size_t index = 0; index < arguments.size(); index++) {
        const std::string& argument = arguments[index];
        if (isOutputOption(argument) && options.output.empty()) {
            options.output = argument;
        } else if (argument == "--depth" && !options.depth && index + 1 < arguments.size()) {
            options.depth = depthOf(arguments[++index]);
            if (!options.depth) {
                errors << "voxmere-convert: --depth takes a number of cells from 1 to "
                       << VoxmereFormats::PictureReader::deepest << ", not " << arguments[index] << "\n";
                return 1;
            }
        } else if (argument.starts_with("--")) {
            files.clear();
            break;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2) {
        errors << usage << "Try 'voxmere-convert --help' for the formats.\n";
        return 1;
    }
    try {
        return convert(files[0], files[1], options);
    } catch (const std::exception& error) {
        errors << "voxmere-convert: " << error.what() << "\n";
        return 1;
    }
}

int Converter::convert(const std::string& input, const std::string& output, const Options& options)
{
    const SceneFormat& inputFormat = formatOf(input);
    const SceneFormat& outputFormat = formatOf(output, options.output);
    if (options.depth && inputFormat.content != VoxmereFormats::SceneContent::picture) {
        throwRuntimeException("--depth is for pictures read as cubes, not " + input);
    }
    if (!inputFormat.readable()) {
        throwRuntimeException(
            "cannot read " + input + ": "
            + extensions([](const SceneFormat& format) { return format.content == VoxmereFormats::SceneContent::mesh; },
                         " and ")
            + " files are only written");
    }
    const VoxmereFormats::SceneReading reading = readingOf(inputFormat, input, options.depth);
    if (!reading.finished) {
        throwRuntimeException(input + ": " + reading.notes.back());
    }
    for (const std::string& text : reading.notes) {
        note(input, text);
    }
    std::error_code error;
    if (!reading.notes.empty() && std::filesystem::equivalent(input, output, error)) {
        throwRuntimeException("not writing " + output + " over itself with less than it holds");
    }

    const VoxmereScene::Scene& scene = reading.scene;
    std::string summary = std::to_string(scene.size()) + " cubes";
    if (outputFormat.content == VoxmereFormats::SceneContent::picture) {
        ScenePicture::write(scene, output);
        summary
            += ", " + std::to_string(ScenePicture::width) + " by " + std::to_string(ScenePicture::height) + " pixels";
    } else {
        // What the input kept besides its scene fits only a file of its own format.
        const VoxmereFormats::SceneWriting writing
            = outputFormat.write(scene, output,
                                 &outputFormat == &inputFormat ? std::span(reading.otherParts)
                                                               : std::span<const VoxmereFormats::OtherPart>());
        for (const std::string& text : writing.notes) {
            note(output, text);
        }
        for (const VoxmereFormats::WrittenFile& file : writing.files) {
            VoxmereStorage::writeFileAtomically(file.path, file.bytes);
        }
        if (!writing.summary.empty()) {
            summary += ", " + writing.summary;
        }
    }
    out << "Wrote " << output << ": " << summary << "\n";
    return 0;
}

void Converter::note(const std::string& file, const std::string& text)
{
    errors << "voxmere-convert: " << file << ": " << text << "\n";
}

} // namespace VoxmereConvert
