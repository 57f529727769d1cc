#include <VoxmereConvert/Converter.h>
#include <VoxmereConvert/ScenePicture.h>

#include <VoxmereFormats/SceneFormat.h>

#include <VoxmereStorage/readRegularFile.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <VoxmereVersion.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace VoxmereConvert {

namespace {

    using VostrelCore::Utils::throwRuntimeException;
    using VoxmereFormats::SceneFormat;

    constexpr const char* usage = "Usage: voxmere-convert IN OUT\n";

    // "A, B and C" of the extensions of the formats that pass.
    template <typename Passes> std::string extensions(Passes passes, const char* lastJoin)
    {
        std::vector<std::string_view> names;
        for (const SceneFormat& format : SceneFormat::all()) {
            if (passes(format)) {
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
        std::string text = "Usage: voxmere-convert IN OUT\n"
                           "Reads the scene of IN and writes it to OUT; the extensions name the formats:\n";
        for (const SceneFormat& format : SceneFormat::all()) {
            std::string extension(format.extension);
            extension.resize(std::max<std::size_t>(extension.size() + 1, 7), ' ');
            text += "  " + extension + std::string(format.about) + "\n";
        }
        return text
               + "What loading or writing changes is reported on standard error. OUT is replaced whole or not at "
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

    // A picture is only ever written.
    const SceneFormat& formatOf(const std::filesystem::path& path, bool written)
    {
        const SceneFormat* format = SceneFormat::of(path);
        if (!format || (!written && format->content == VoxmereFormats::SceneContent::picture)) {
            throwRuntimeException("the extension of " + path.string() + " names no format: use "
                                  + extensions([](const SceneFormat&) { return true; }, " or "));
        }
        return *format;
    }

} // namespace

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
    if (arguments.size() != 2) {
        errors << usage << "Try 'voxmere-convert --help' for the formats.\n";
        return 1;
    }
    try {
        return convert(arguments[0], arguments[1]);
    } catch (const std::exception& error) {
        errors << "voxmere-convert: " << error.what() << "\n";
        return 1;
    }
}

int Converter::convert(const std::string& input, const std::string& output)
{
    const SceneFormat& inputFormat = formatOf(input, false);
    const SceneFormat& outputFormat = formatOf(output, true);
    if (!inputFormat.readable()) {
        throwRuntimeException(
            "cannot read " + input + ": "
            + extensions([](const SceneFormat& format) { return format.content == VoxmereFormats::SceneContent::mesh; },
                         " and ")
            + " files are only written");
    }
    const VoxmereFormats::SceneReading reading = inputFormat.read(readScene(input, inputFormat));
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
