#pragma once

#include <VoxmereScene/Color.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace VoxmereFormats {

// A rectangle on the surface of a scene, corners counter-clockwise seen from outside, in cube units, y up.
struct Face {
    std::array<std::array<int, 3>, 4> corners;
    std::array<int, 3> normal;
};

// The faces of one colour.
struct MeshPart {
    VoxmereScene::Color color;
    std::vector<Face> faces;
};

struct Mesh {
    // One part a colour, in the order the scene first uses them.
    std::vector<MeshPart> parts;

    std::size_t faceCount() const
    {
        std::size_t count = 0;
        for (const MeshPart& part : parts) {
            count += part.faces.size();
        }
        return count;
    }
    std::size_t triangleCount() const { return 2 * faceCount(); }
};

// The surface of one model, closed on its own: its faces against another model's cubes are kept.
struct ModelMesh {
    // The model's name; an unnamed model is "scene" when it is the scene's only one, else "model_N", N its place
    // among the models from 1.
    std::string name;
    Mesh mesh;
};

} // namespace VoxmereFormats
