#pragma once

#include <VostrelEngineGameToolkit/SurfaceMaterial.h>

#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCore/Object.h>

#include <array>
#include <memory>

namespace Voxmere {

// Builds a "Cube" object: a unit cube from (0, 0, 0) to (1, 1, 1) written as model text, a 64 by 64 texture
// of one colour, and position, rotation, scale and brightness components. Where the cube stands is up to
// the caller, who moves its position component.
class CubeBuilder {
public:
    // The cell only names the cube ("x,y,z"); the channels are taken modulo 256. The cubes of one colour share
    // one surface, which must not be repainted.
    std::shared_ptr<VostrelCore::Object> makeCube(int x, int y, int z, int r, int g, int b);
    // The same cube with a surface of its own, to repaint.
    std::shared_ptr<VostrelCore::Object> makeCubeWithOwnSurface(int x, int y, int z, int r, int g, int b);

    // Each face is four vertices and two triangles, wound counter-clockwise seen from outside.
    void putCeilAtXYZ(int x, int y, int z);
    void putLeftWallAtXYZ(int x, int y, int z);
    void putRightWallAtXYZ(int x, int y, int z);
    void putBackWallAtXYZ(int x, int y, int z);
    void putFrontWallAtXYZ(int x, int y, int z);
    void putFloorAtXYZ(int x, int y, int z);

    void putDotAtXYZ(float x, float y, float z, float u, float v);
    void putIndexes(int a, int b, int c);

    // The model component of the last cube made: a fresh component for every cube, all holding one text that
    // must not be written to. The put functions write into whatever text this holds.
    std::shared_ptr<DrovikSerializedModel> modelComponent;

private:
    struct Corner {
        float x;
        float y;
        float z;
    };
    using Triangle = std::array<int, 3>;

    static constexpr int kUnitCubeVertices = 24;

    // The unit cube's text, written once.
    static std::shared_ptr<std::string> unitCubeText();
    std::shared_ptr<VostrelCore::Object>
    makeCubeWithSurface(int x, int y, int z,
                        std::shared_ptr<VostrelEngine::GameToolkit::SurfaceMaterial> surfaceMaterial);
    // Corners in writing order; the triangles number them from 0.
    void putFace(const std::array<Corner, 4>& corners, const std::array<Triangle, 2>& triangles);
    DrovikSerializedModel& model();
};

} // namespace Voxmere
