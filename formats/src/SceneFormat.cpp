/*
 * Maps a file extension to a table entry with the functions that read and write that format. A
 * reader turns bytes into a SceneReading; a writer returns paths with their bytes, along with
 * notes and a summary, and leaves saving them to its caller. The mesh formats share one writer
 * template, which meshes the scene and differs only in the function that packs the result into
 * files.
 */
#include <VoxmereFormats/GltfWriter.h>
#include <VoxmereFormats/GreedyMesher.h>
#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/ObjWriter.h>
#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <algorithm>
#include <array>
#include <cctype>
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

    SceneReading readJson(std::string_view bytes) { return JsonSceneReader().read(std::string(bytes)); }

    SceneReading readVox(std::string_view bytes)
    {
        // A runtime_error becomes an unfinished reading with its message as the only note; other
        // exceptions pass on to the caller.
        try {
            return VoxReader::read(bytes);
        } catch (const std::runtime_error& error) {
            SceneReading refused;
            refused.finished = false;
            refused.notes.push_back(error.what());
            return refused;
        }
    }

    SceneWriting writeJson(const Scene& scene, const Path& path, std::span<const OtherPart> otherMembers)
    {
        return { filesOf(WrittenFile { path, JsonSceneWriter::write(scene, otherMembers) }), {}, {} };
    }

    // The other members go unused; the parameter is there to fit the signature that the table's
    // writers share.
    SceneWriting writeVox(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        VoxWriting writing = VoxWriter::write(scene);
        return { filesOf(WrittenFile { path, std::move(writing.bytes) }), std::move(writing.notes), {} };
    }

    // The files of a mesh format, made from the scene's surface.
    template <std::vector<WrittenFile> (*files)(const Mesh&, const Path&)>
    SceneWriting writeMesh(const Scene& scene, const Path& path, std::span<const OtherPart>)
    {
        // One mesh serves both the files and the counts in the summary, so the two agree.
        const Mesh mesh = GreedyMesher::mesh(scene);
        return { files(mesh, path),
                 {},
                 std::to_string(mesh.triangleCount()) + " triangles, " + std::to_string(mesh.parts.size())
                     + " materials" };
    }

    std::vector<WrittenFile> objFiles(const Mesh& mesh, const Path& path)
    {
        // Works on a copy, so path keeps its own extension: out/a.obj gives out/a.mtl. The OBJ
        // text then names just a.mtl, without the folder, so the pair can be moved together.
        const Path mtl = Path(path).replace_extension(".mtl");
        ObjFiles files = ObjWriter::write(mesh, mtl.filename().string());
        return filesOf(WrittenFile { mtl, std::move(files.mtl) }, WrittenFile { path, std::move(files.obj) });
    }

    std::vector<WrittenFile> glbFiles(const Mesh& mesh, const Path& path)
    {
        return filesOf(WrittenFile { path, GltfWriter::writeGlb(mesh) });
    }

    std::vector<WrittenFile> gltfFiles(const Mesh& mesh, const Path& path)
    {
        return filesOf(WrittenFile { path, GltfWriter::writeGltf(mesh) });
    }

    // Extensions are in lower case with their dot, because the lookup compares them with a
    // lower-cased one. A null reader or writer marks a direction the entry does not offer, so test
    // it before calling.
    constexpr std::array<SceneFormat, 6> formats { {
        { ".json", "Voxmere's scene text", "Voxmere's scene text (read and written)", SceneContent::scene, readJson,
          writeJson },
        { ".vox", "MagicaVoxel",
          "MagicaVoxel (read and written; more than 255 colours take the nearest palette colours)", SceneContent::scene,
          readVox, writeVox },
        { ".obj", "Wavefront OBJ", "Wavefront OBJ with its .mtl beside it (written)", SceneContent::mesh, nullptr,
          writeMesh<objFiles> },
        { ".glb", "glTF 2.0 binary", "glTF 2.0 binary (written)", SceneContent::mesh, nullptr, writeMesh<glbFiles> },
        { ".gltf", "glTF 2.0 text", "glTF 2.0 text with the buffer inside (written)", SceneContent::mesh, nullptr,
          writeMesh<gltfFiles> },
        { ".png", "PNG picture", "a 1024 by 576 picture of the whole scene (written; needs an X display)",
          SceneContent::picture, nullptr, nullptr },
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

const SceneFormat* SceneFormat::of(const std::filesystem::path& path)
{
    // The last suffix with its dot: a.b.VOX gives .vox. A name without a suffix gives an empty
    // string, which matches no entry, so the result is null.
    const std::string extension = lowerCase(path.extension().string());
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [&](const SceneFormat& format) { return format.extension == extension; });
    return found == formats.end() ? nullptr : &*found;
}

} // namespace VoxmereFormats
