/*
 * Builds small scenes by code and lists them with the number of triangles their meshes must have.
 * The counts follow from three rules: faces between touching cubes are left out, neighbouring
 * faces of one colour in one plane merge into rectangles, and each rectangle is two triangles.
 * Each entry holds a function, so its scene is built only when asked for and every caller gets its
 * own.
 */
#pragma once

#include <VoxmereScene/Scene.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The scenes every format is tried with, and what the mesh of each must hold.
namespace SmallScenes {

using VoxmereScene::Scene;

struct SmallScene {
    const char* name;
    std::function<VoxmereScene::Scene()> make;
    std::size_t triangles;
};

inline void PrintTo(const SmallScene& testCase, std::ostream* stream) { *stream << testCase.name; }

inline VoxmereScene::Color color(int index)
{
    // The parts wrap at 256, but blue alone already tells apart any two indexes less than 256 from
    // each other. Index 1 gives 37, 11, 199.
    return { static_cast<std::uint8_t>(index * 37), static_cast<std::uint8_t>(index * 11),
             static_cast<std::uint8_t>(200 - index) };
}

inline VoxmereScene::Scene block(int side, const std::function<VoxmereScene::Color(int, int, int)>& colorOf)
{
    VoxmereScene::Scene scene;
    for (int x = 0; x < side; x++) {
        for (int y = 0; y < side; y++) {
            for (int z = 0; z < side; z++) {
                // The block is moved 6 cells along x, while colorOf gets the coordinates before
                // the move, from 0 to side - 1.
                scene.place({ { x + 6, y, z }, colorOf(x, y, z) });
            }
        }
    }
    return scene;
}

inline VoxmereScene::Scene checkerboard(int side)
{
    VoxmereScene::Scene scene;
    for (int x = 0; x < side; x++) {
        for (int y = 0; y < side; y++) {
            for (int z = 0; z < side; z++) {
                // A step to a neighbour changes the sum by one, so no two cubes share a face. A
                // side of 4 keeps half of the 64 cells, 32 cubes.
                if ((x + y + z) % 2 == 0) {
                    scene.place({ { x, y, z }, color(1) });
                }
            }
        }
    }
    return scene;
}

inline std::vector<SmallScene> smallScenes()
{
    return {
        { "OneCube",
          [] {
              VoxmereScene::Scene scene;
              scene.place({ { 0, 0, -6 }, color(1) });
              return scene;
          },
          12 },
        { "TwoTouchingCubesOfOneColour",
          [] {
              // Together they are one box, whose six sides merge into 6 rectangles.
              VoxmereScene::Scene scene;
              scene.place({ { 0, 0, 0 }, color(1) });
              scene.place({ { 1, 0, 0 }, color(1) });
              return scene;
          },
          12 },
        { "TwoTouchingCubesOfTwoColours",
          [] {
              // The pair has 10 outer faces, and the different colours stop the four pairs of side
              // faces from merging: 10 * 2 = 20.
              VoxmereScene::Scene scene;
              scene.place({ { 0, 0, 0 }, color(1) });
              scene.place({ { 0, 1, 0 }, color(2) });
              return scene;
          },
          20 },
        // Every cube stands alone: 6 faces each.
        { "Checkerboard", [] { return checkerboard(4); }, 32 * 12 },
        // An L of 3 by 3 with a hole in the corner of its long arm: x 0-2 at y 0, and x 0 at y 1-2,
        // two deep, without (2, 0, 1).
        { "LShapeWithAHole",
          [] {
              // The rectangles are 1 and 3 on the two sides across x, 2 and 3 across y, and 2 and
              // 3 across z. That makes 14, so 28 triangles.
              VoxmereScene::Scene scene;
              for (int z = 0; z < 2; z++) {
                  for (int x = 0; x < 3; x++) {
                      if (x != 2 || z != 1) {
                          scene.place({ { x, 0, z }, color(3) });
                      }
                  }
                  for (int y = 1; y < 3; y++) {
                      scene.place({ { 0, y, z }, color(3) });
                  }
              }
              return scene;
          },
          28 },
        { "257CellsInARow",
          [] {
              VoxmereScene::Scene scene;
              // x runs from -100 to 156, one cell more than a byte can count, yet the row is still
              // a single box.
              for (int x = 0; x < 257; x++) {
                  scene.place({ { x - 100, 5, -3 }, color(4) });
              }
              return scene;
          },
          12 },
        // Too far apart for a map of every cell between them.
        { "TwoCubesFarApart",
          [] {
              VoxmereScene::Scene scene;
              scene.place({ { -16777216, 0, 5 }, color(5) });
              scene.place({ { 16777216, 0, 5 }, color(5) });
              // Touches the cube placed just before it, so these two form one box and the far cube
              // another: 2 * 12 triangles.
              scene.place({ { 16777215, 0, 5 }, color(5) });
              return scene;
          },
          24 },
        { "300Colours",
          [] {
              VoxmereScene::Scene scene;
              for (int index = 0; index < 300; index++) {
                  scene.place(
                      { { index % 20, index / 20, 0 },
                        { static_cast<std::uint8_t>(index % 256), static_cast<std::uint8_t>(index / 256 * 100), 9 } });
              }
              return scene;
          },
          1340 },
    };
}

} // namespace SmallScenes
