#include <VoxmereFormats/GltfWriter.h>
#include <VoxmereFormats/GreedyMesher.h>
#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/ObjWriter.h>
#include <VoxmereFormats/PictureReader.h>
#include <VoxmereFormats/PlyWriter.h>
#include <VoxmereFormats/QbReader.h>
#include <VoxmereFormats/QbWriter.h>
#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereFormats/SliceWriter.h>
#include <VoxmereFormats/StlWriter.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include "floatPlacement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace VoxmereFormats {

namespace {

    using VoxmereScene::Scene;
    using Path = std::filesystem::path;

    // Files moved into a list: a list made from braces would copy every file's bytes.
    template <typename... Files> std::vector<WrittenFile> filesOf(Files&&... files)
    {
        std::vector<WrittenFile> list;
        list.reserve(sizeof...(files));
        (list.push_back(std::forward<Files>(files)), ...);
        return list;
    }

    // Reading functions throw their refusals; a reading gives them as its last note.
    template <SceneReading (*read)(std::string_view)> SceneReading readOrRefuse(std::string_view bytes)
    {
        try {
            return read(bytes);
        } catch (const std::runtime_error& error) {
            SceneReading refused;
            refused.finished = false;
            refused.notes.push_back(error.what());
            return refused;
        }
    }

    // Says nothing as it reads: its notes are all in the reading.
    SceneReading readPicture(std::string_view bytes, std::ostream*) { return readOrRefuse<PictureReader::read>(bytes); }

    SceneReading readJson(std::string_view bytes, std::ostream* trace)
    {
        return (trace ? JsonSceneReader(*trace) : JsonSceneReader()).read(bytes);
    }

    // Says nothing as it reads: its notes are all in the reading.
    SceneReading readVox(std::string_view bytes, std::ostream*) { return readOrRefuse<VoxReader::read>(bytes); }

    // Says nothing as it reads: its notes are all in the reading.
    SceneReading readQb(std::string_view bytes, std::ostream*) { return readOrRefuse<QbReader::read>(bytes); }

    std::string sizeRefusal(std::uintmax_t size)
    {
        return size < SceneFormat::sizeLimit ? ""
                                             : std::to_string(size) + " bytes, and a scene file has less than "
                                                   + std::to_string(SceneFormat::sizeLimit);
    }

    // A byte order mark, white space, then the object's brace, as the reader takes them.
    std::string screenJson(std::uintmax_t size, std::string_view start)
    {
        if (std::string refusal = sizeRefusal(size); !refusal.empty()) {
            return refusal;
        }
        if (start.starts_with("\xEF\xBB\xBF")) {
            start.remove_prefix(3);
        }
        const auto first = start.find_first_not_of(" \t\n\r");
        return first == std::string_view::npos || start[first] == '{' ? "" : "it does not start with {";
    }

    std::string screenPicture(std::uintmax_t size, std::string_view start)
    {
        if (std::string refusal = sizeRefusal(size); !refusal.empty()) {
            return refusal;
        }
        return PictureReader::screen(size, start);
    }

    std::string screenVox(std::uintmax_t size, std::string_view start)
    {
        if (std::string refusal = sizeRefusal(size); !refusal.empty()) {
            return refusal;
        }
        constexpr std::string_view magic = "VOX ";
        // A shorter file is the reader's to tell about.
        return magic.starts_with(start.substr(0, magic.size())) ? "" : "it does not start with \"VOX \"";
    }

    // No magic: the four flags after the version are each 0 or 1.
    std::string screenQb(std::uintmax_t size, std::string_view start)
    {
        if (std::string refusal = sizeRefusal(size); !refusal.empty()) {
            return refusal;
        }
        for (std::size_t at = 4; at + 4 <= std::min<std::size_t>(start.size(), 20); at += 4) {
            if (start.substr(at, 4) != std::string_view("\0\0\0\0", 4)
                && start.substr(at, 4) != std::string_view("\1\0\0\0", 4)) {
                return "its header flags are not 0 or 1";
            }
        }
        return "";
    }

    SceneWriting writeJson(const Scene& scene, const Path& path, std::span<const OtherPart> otherMembers)
    {
        return { filesOf(WrittenFile { path, JsonSceneWriter::write(scene, otherMembers) }), {}, {} };
    }

    SceneWriting writeVox(const Scene& scene, const Path& path, std::span<const OtherPart> kept)
    {
        VoxWriting writing = VoxWriter::write(scene, kept);
        return { filesOf(WrittenFile { path, std::move(writing.bytes) }), std::move(writing.notes), {} };
    }

    SceneWriting writeQb(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        QbWriting writing = QbWriter::write(scene);
        return { filesOf(WrittenFile { path, std::move(writing.bytes) }), std::move(writing.notes), {} };
    }

    // The files of a mesh format, made from the surfaces of the scene's models.
    template <std::vector<WrittenFile> (*files)(std::span<const ModelMesh>, const Path&)>
    SceneWriting writeMesh(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        const std::vector<ModelMesh> models = GreedyMesher::meshesOfModels(scene);
        std::size_t triangles = 0;
        std::set<std::uint32_t> colors;
        for (const ModelMesh& model : models) {
            triangles += model.mesh.triangleCount();
            for (const MeshPart& part : model.mesh.parts) {
                colors.insert(part.color.rgb());
            }
        }
        return { files(models, path),
                 {},
                 std::to_string(triangles) + " triangles, " + std::to_string(colors.size()) + " materials" };
    }

    std::vector<WrittenFile> objFiles(std::span<const ModelMesh> models, const Path& path)
    {
        const Path mtl = Path(path).replace_extension(".mtl");
        ObjFiles files = ObjWriter::write(models, mtl.filename().string());
        return filesOf(WrittenFile { mtl, std::move(files.mtl) }, WrittenFile { path, std::move(files.obj) });
    }

    std::vector<WrittenFile> glbFiles(std::span<const ModelMesh> models, const Path& path)
    {
        return filesOf(WrittenFile { path, GltfWriter::writeGlb(models) });
    }

    std::vector<WrittenFile> gltfFiles(std::span<const ModelMesh> models, const Path& path)
    {
        return filesOf(WrittenFile { path, GltfWriter::writeGltf(models) });
    }

    // Corners are floats in a binary file; the text file takes the same place, so that both forms agree.
    template <bool ascii> SceneWriting writePly(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        FloatPlacement placement = floatPlacement(scene, "PLY");
        const Mesh mesh = GreedyMesher::mesh(scene);
        return { filesOf(WrittenFile { path, PlyWriter::write(mesh, ascii, placement.shift) }),
                 std::move(placement.notes),
                 std::to_string(mesh.triangleCount()) + " triangles, " + std::to_string(mesh.parts.size())
                     + " colours" };
    }

    // A face a cube side, none merged: merged faces meet the smaller ones beside them in T-junctions, which a
    // printer's slicer takes for holes.
    SceneWriting writeStl(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        FloatPlacement placement = floatPlacement(scene, "STL");
        const std::vector<Face> faces = GreedyMesher::unitFaces(scene);
        std::vector<std::string> notes = std::move(placement.notes);
        if (!scene.empty()) {
            notes.push_back("STL holds no colours: the cubes' colours are left out");
        }
        return { filesOf(WrittenFile { path, StlWriter::write(faces, placement.shift) }), std::move(notes),
                 std::to_string(2 * faces.size()) + " triangles" };
    }

    SceneWriting writeSlices(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        SliceWriting writing = SliceWriter::write(scene);
        return { filesOf(WrittenFile { path, std::move(writing.bytes) }),
                 {},
                 std::to_string(writing.layers) + " layers of " + std::to_string(writing.width) + " by "
                     + std::to_string(writing.depth) + " pixels" };
    }

    constexpr std::array<SceneFormat, 11> formats { {
        { ".json", "Voxmere's scene text", "Voxmere's scene text (read and written)", SceneContent::scene, readJson,
          writeJson, screenJson, true, true },
        { ".vox", "MagicaVoxel",
          "MagicaVoxel (read and written; more than 255 colours take the nearest palette colours)", SceneContent::scene,
          readVox, writeVox, screenVox, false, false, true },
        { ".qb", "Qubicle", "Qubicle binary, a matrix a model (read and written)", SceneContent::scene, readQb, writeQb,
          screenQb },
        { ".obj", "Wavefront OBJ", "Wavefront OBJ with its .mtl beside it (written)", SceneContent::mesh, nullptr,
          writeMesh<objFiles> },
        { ".glb", "glTF 2.0 binary", "glTF 2.0 binary (written)", SceneContent::mesh, nullptr, writeMesh<glbFiles> },
        { ".gltf", "glTF 2.0 text", "glTF 2.0 text with the buffer inside (written)", SceneContent::mesh, nullptr,
          writeMesh<gltfFiles> },
        { ".stl", "STL", "binary STL for 3D printing, without colours (written)", SceneContent::mesh, nullptr,
          writeStl },
        { ".ply", "PLY", "PLY, binary, a colour at every corner (written; text with --ascii)", SceneContent::mesh,
          nullptr, writePly<false> },
        { .extension = ".ply",
          .name = "PLY text",
          .about = "PLY as text, a colour at every corner (written)",
          .content = SceneContent::mesh,
          .reader = nullptr,
          .writer = writePly<true>,
          .option = "--ascii" },
        { ".png", "PNG picture",
          "a 1024 by 576 picture of the whole scene (written; needs an X display); read: a cube a pixel",
          SceneContent::picture, readPicture, nullptr, screenPicture },
        { .extension = ".png",
          .name = "PNG slices",
          .about = "the layers of cells along y, lowest at the top, in one tall picture (written)",
          .content = SceneContent::layers,
          .reader = nullptr,
          .writer = writeSlices,
          .option = "--slices" },
    } };

    std::string lowerCase(std::string text)
    {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative; hence the unsigned char.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
        return text;
    }

} // namespace

std::span<const SceneFormat> SceneFormat::all() { return formats; }

const SceneFormat* SceneFormat::of(const std::filesystem::path& path, std::string_view option)
{
    const std::string extension = lowerCase(path.extension().string());
    const auto found = std::find_if(formats.begin(), formats.end(), [&](const SceneFormat& format) {
        return format.extension == extension && format.option == option;
    });
    return found == formats.end() ? nullptr : &*found;
}

const SceneFormat& SceneFormat::ofSceneFile(const std::filesystem::path& path)
{
    const SceneFormat* format = of(path);
    return format && format->content == SceneContent::scene ? *format : *of("scene.json");
}

} // namespace VoxmereFormats
