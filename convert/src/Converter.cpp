#include <VoxmereConvert/Converter.h>
#include <VoxmereConvert/ScenePicture.h>

#include <VoxmereFormats/GltfWriter.h>
#include <VoxmereFormats/GreedyMesher.h>
#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/ObjWriter.h>
#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <VoxmereVersion.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace VoxmereConvert {

namespace {

    using VostrelCore::Utils::throwRuntimeException;
    using VoxmereFormats::SceneFormat;

    constexpr const char* usage = "Usage: voxmere-convert IN OUT\n";
    constexpr const char* help
        = "Usage: voxmere-convert IN OUT\n"
          "Reads the scene of IN and writes it to OUT; the extensions name the formats:\n"
          "  .json  Voxmere's scene text (read and written)\n"
          "  .vox   MagicaVoxel (read and written; more than 255 colours take the nearest palette colours)\n"
          "  .obj   Wavefront OBJ with its .mtl beside it (written)\n"
          "  .glb   glTF 2.0 binary (written)\n"
          "  .gltf  glTF 2.0 text with the buffer inside (written)\n"
          "  .png   a 1024 by 576 picture of the whole scene (written; needs an X display)\n"
          "What loading or writing changes is reported on standard error. OUT is replaced whole or not at all.\n"
          "Exit status: 0 when OUT was written, 1 when not.\n";

    std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        if (!file || std::filesystem::is_directory(path)) {
            throwRuntimeException("cannot read " + path.string() + ": " + std::strerror(errno ? errno : EISDIR));
        }
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad()) {
            throwRuntimeException("cannot read " + path.string() + ": " + std::strerror(errno));
        }
        return bytes;
    }

    SceneFormat formatOf(const std::filesystem::path& path)
    {
        const auto format = VoxmereFormats::sceneFormatOf(path);
        if (!format) {
            throwRuntimeException("the extension of " + path.string()
                                  + " names no format: use .json, .vox, .obj, .glb, .gltf or .png");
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
        out << help;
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
    const SceneFormat inputFormat = formatOf(input);
    const bool picture = std::filesystem::path(output).extension() == ".png";
    const SceneFormat outputFormat = picture ? SceneFormat::json : formatOf(output);
    if (!VoxmereFormats::isReadable(inputFormat)) {
        throwRuntimeException("cannot read " + input + ": .obj, .glb and .gltf files are only written");
    }
    const std::string bytes = readFile(input);
    VoxmereFormats::SceneReading reading;
    if (inputFormat == SceneFormat::json) {
        reading = VoxmereFormats::JsonSceneReader().read(bytes);
        if (!reading.finished) {
            throwRuntimeException(input + ": " + reading.notes.back());
        }
    } else {
        try {
            reading = VoxmereFormats::VoxReader::read(bytes);
        } catch (const std::runtime_error& error) {
            throwRuntimeException(input + ": " + error.what());
        }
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
    if (picture) {
        ScenePicture::write(scene, output);
        summary
            += ", " + std::to_string(ScenePicture::width) + " by " + std::to_string(ScenePicture::height) + " pixels";
    } else if (outputFormat == SceneFormat::json) {
        VoxmereStorage::writeFileAtomically(output, VoxmereFormats::JsonSceneWriter::write(scene));
    } else if (outputFormat == SceneFormat::vox) {
        const auto writing = VoxmereFormats::VoxWriter::write(scene);
        for (const std::string& text : writing.notes) {
            note(output, text);
        }
        VoxmereStorage::writeFileAtomically(output, writing.bytes);
    } else {
        const VoxmereFormats::Mesh mesh = VoxmereFormats::GreedyMesher::mesh(scene);
        summary += ", " + std::to_string(mesh.triangleCount()) + " triangles, " + std::to_string(mesh.parts.size())
                   + " materials";
        if (outputFormat == SceneFormat::obj) {
            const std::filesystem::path mtl = std::filesystem::path(output).replace_extension(".mtl");
            const auto files = VoxmereFormats::ObjWriter::write(mesh, mtl.filename().string());
            VoxmereStorage::writeFileAtomically(mtl, files.mtl);
            VoxmereStorage::writeFileAtomically(output, files.obj);
        } else if (outputFormat == SceneFormat::glb) {
            VoxmereStorage::writeFileAtomically(output, VoxmereFormats::GltfWriter::writeGlb(mesh));
        } else {
            VoxmereStorage::writeFileAtomically(output, VoxmereFormats::GltfWriter::writeGltf(mesh));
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
