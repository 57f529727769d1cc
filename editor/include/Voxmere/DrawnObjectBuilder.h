#pragma once

#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCore/Object.h>

#include <memory>
#include <string>

namespace Voxmere {

// Writes one mesh in the model text format, as the cube builder writes its cube, and makes the object that
// carries it: the model, a texture of the given size (transparent until painted), and position, rotation,
// scale and brightness components. For the editor's drawn helpers that are not cubes.
class DrawnObjectBuilder {
public:
    DrawnObjectBuilder();

    void putVertex(float x, float y, float z, float u, float v);
    void putTriangle(int a, int b, int c);
    // The number the next vertex gets.
    int verticesCount() const;

    // Ends the text; the builder is spent afterwards.
    std::shared_ptr<VostrelCore::Object> makeObject(const std::string& classIdentifier,
                                                    const std::string& instanceIdentifier, int textureWidth,
                                                    int textureHeight);

private:
    std::shared_ptr<DrovikSerializedModel> model;
};

} // namespace Voxmere
