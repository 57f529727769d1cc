#include <VoxmereFormats/GltfWriter.h>

#include "MaterialName.h"
#include "appendBytes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace VoxmereFormats {

namespace {

    using Json = nlohmann::json;

    constexpr int floatType = 5126;
    constexpr int unsignedIntType = 5125;
    constexpr int arrayBuffer = 34962;
    constexpr int elementArrayBuffer = 34963;
    // A position or a normal: three floats.
    constexpr std::size_t vertexSize = 3 * sizeof(float);

    // glTF colours are linear; ours are sRGB.
    double linear(std::uint8_t channel)
    {
        const double value = channel / 255.0;
        // The sRGB curve is a straight line near black and a power above it: channel 10 is 0.0392
        // and gives 0.0030, channel 128 is 0.502 and gives about 0.216.
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    }

    // The glTF document and its one buffer: vertices (positions, then normals, of every part) in one view,
    // indices in another. Accessors that share a view need its stride, though both attributes are packed.
    struct Document {
        Json json;
        std::string buffer;
    };

    // The buffer's two views and the accessors, materials and meshes over them, filled a model at a time.
    class DocumentBuilder {
    public:
        void addModel(const ModelMesh& model)
        {
            Json primitives = Json::array();
            for (const MeshPart& part : model.mesh.parts) {
                if (!part.faces.empty()) {
                    primitives.push_back(primitive(part));
                }
            }
            meshes.push_back({ { "name", model.name }, { "primitives", primitives } });
            nodes.push_back({ { "mesh", nodes.size() }, { "name", model.name } });
        }

        Document document() &&
        {
            Document document;
            Json& json = document.json;
            json["asset"] = { { "version", "2.0" }, { "generator", "Voxmere" } };
            json["scene"] = 0;
            // A scene's list of nodes may not be empty: an empty scene has none.
            json["scenes"] = Json::array({ Json::object() });
            if (nodes.empty()) {
                return document;
            }
            Json sceneNodes = Json::array();
            for (std::size_t node = 0; node < nodes.size(); node++) {
                sceneNodes.push_back(node);
            }
            json["scenes"][0]["nodes"] = sceneNodes;
            json["nodes"] = std::move(nodes);
            json["meshes"] = std::move(meshes);
            json["materials"] = std::move(materials);
            json["accessors"] = std::move(accessors);
            json["bufferViews"] = Json::array({ { { "buffer", 0 },
                                                  { "byteOffset", 0 },
                                                  { "byteLength", vertices.size() },
                                                  { "byteStride", vertexSize },
                                                  { "target", arrayBuffer } },
                                                { { "buffer", 0 },
                                                  { "byteOffset", vertices.size() },
                                                  { "byteLength", indices.size() },
                                                  { "target", elementArrayBuffer } } });
            document.buffer = vertices + indices;
            json["buffers"] = Json::array({ { { "byteLength", document.buffer.size() } } });
            return document;
        }

    private:
        Json primitive(const MeshPart& part)
        {
            std::array<float, 3> lowest;
            std::array<float, 3> highest;
            lowest.fill(std::numeric_limits<float>::max());
            highest.fill(std::numeric_limits<float>::lowest());
            const std::size_t positionsAt = vertices.size();
            for (const Face& face : part.faces) {
                for (const auto& corner : face.corners) {
                    for (int axis = 0; axis < 3; axis++) {
                        const auto value = static_cast<float>(corner[axis]);
                        appendBytes(vertices, value);
                        lowest[axis] = std::min(lowest[axis], value);
                        highest[axis] = std::max(highest[axis], value);
                    }
                }
            }
            const std::size_t normalsAt = vertices.size();
            for (const Face& face : part.faces) {
                for (int corner = 0; corner < 4; corner++) {
                    for (const int value : face.normal) {
                        appendBytes(vertices, static_cast<float>(value));
                    }
                }
            }
            const std::size_t indicesAt = indices.size();
            for (std::uint32_t face = 0; face < part.faces.size(); face++) {
                for (const std::uint32_t corner : { 0u, 1u, 2u, 0u, 2u, 3u }) {
                    appendBytes(indices, 4 * face + corner);
                }
            }
            const std::size_t vertexCount = 4 * part.faces.size();
            const std::size_t position = accessor(0, positionsAt, floatType, vertexCount, "VEC3");
            accessors[position]["min"] = lowest;
            accessors[position]["max"] = highest;
            const std::size_t normal = accessor(0, normalsAt, floatType, vertexCount, "VEC3");
            const std::size_t index = accessor(1, indicesAt, unsignedIntType, 6 * part.faces.size(), "SCALAR");
            return { { "attributes", { { "POSITION", position }, { "NORMAL", normal } } },
                     { "indices", index },
                     { "material", material(part.color) },
                     { "mode", 4 } };
        }

        std::size_t accessor(int view, std::size_t offset, int type, std::size_t count, const char* kind)
        {
            accessors.push_back({ { "bufferView", view },
                                  { "byteOffset", offset },
                                  { "componentType", type },
                                  { "count", count },
                                  { "type", kind } });
            return accessors.size() - 1;
        }

        // One material a colour, whichever models use it.
        std::size_t material(VoxmereScene::Color color)
        {
            const auto [found, added] = materialOfColor.try_emplace(color.rgb(), materials.size());
            if (added) {
                materials.push_back(
                    { { "name", materialName(color) },
                      { "pbrMetallicRoughness",
                        { { "baseColorFactor", { linear(color.red), linear(color.green), linear(color.blue), 1.0 } },
                          { "metallicFactor", 0.0 },
                          { "roughnessFactor", 1.0 } } } });
            }
            return found->second;
        }

        std::string vertices;
        std::string indices;
        Json accessors = Json::array();
        Json materials = Json::array();
        Json meshes = Json::array();
        Json nodes = Json::array();
        std::unordered_map<std::uint32_t, std::size_t> materialOfColor;
    };

    Document makeDocument(std::span<const ModelMesh> models)
    {
        DocumentBuilder builder;
        for (const ModelMesh& model : models) {
            if (model.mesh.faceCount() != 0) {
                builder.addModel(model);
            }
        }
        return std::move(builder).document();
    }

    std::string base64(const std::string& bytes)
    {
        static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text;
        text.reserve((bytes.size() + 2) / 3 * 4);
        for (std::size_t at = 0; at < bytes.size(); at += 3) {
            std::uint32_t group = 0;
            const std::size_t taken = std::min<std::size_t>(3, bytes.size() - at);
            for (std::size_t index = 0; index < 3; index++) {
                // Bytes past the end count as zero bits, so the last group is shifted like a full
                // one.
                group = (group << 8) | (index < taken ? static_cast<std::uint8_t>(bytes[at + index]) : 0u);
            }
            for (std::size_t digit = 0; digit < 4; digit++) {
                // The bytes taken fill one digit more than their number and '=' fills the rest:
                // the single byte "M" (77) gives digits 19 and 16, so "TQ==".
                text += digit <= taken ? digits[(group >> (18 - 6 * digit)) & 63] : '=';
            }
        }
        return text;
    }

    void appendChunk(std::string& file, std::string content, char padding, std::uint32_t type)
    {
        content.append((4 - content.size() % 4) % 4, padding);
        appendBytes(file, static_cast<std::uint32_t>(content.size()));
        appendBytes(file, type);
        file += content;
    }

} // namespace

std::string GltfWriter::writeGlb(std::span<const ModelMesh> models)
{
    const Document document = makeDocument(models);
    std::string chunks;
    appendChunk(chunks, document.json.dump(), ' ', 0x4E4F534A);
    if (!document.buffer.empty()) {
        appendChunk(chunks, document.buffer, '\0', 0x004E4942);
    }
    std::string file;
    appendBytes(file, std::uint32_t { 0x46546C67 });
    appendBytes(file, std::uint32_t { 2 });
    appendBytes(file, static_cast<std::uint32_t>(12 + chunks.size()));
    return file + chunks;
}

std::string GltfWriter::writeGltf(std::span<const ModelMesh> models)
{
    Document document = makeDocument(models);
    if (!document.buffer.empty()) {
        document.json["buffers"][0]["uri"] = "data:application/octet-stream;base64," + base64(document.buffer);
    }
    return document.json.dump() + "\n";
}

} // namespace VoxmereFormats
