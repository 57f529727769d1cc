#pragma once

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikRenderer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VoxmereTesting {

// Draws nothing; keeps what it was asked to do, one line per call: "render", "added <instance identifier>",
// "update <instance identifier>", "removed <instance identifier>", "all removed", "faces <x>,<y>,<z>: <count>"
// (box faces shown for a group, the last of them kept by group).
class RecordingRenderer : public DrovikRenderer {
public:
    void render(std::shared_ptr<DrovikGameData>) override { calls.push_back("render"); }
    void objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext>,
                                   std::shared_ptr<VostrelCore::Object> object) override
    {
        calls.push_back("added " + *object->getInstanceIdentifier());
    }
    void objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext>,
                                    std::shared_ptr<VostrelCore::Object> object) override
    {
        calls.push_back("update " + *object->getInstanceIdentifier());
    }
    void objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext>,
                                     std::shared_ptr<VostrelCore::Object> object) override
    {
        calls.push_back("removed " + *object->getInstanceIdentifier());
    }
    void objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext>) override
    {
        calls.push_back("all removed");
    }
    void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                      const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces) override
    {
        // The first model's chunks by their cells alone.
        const std::string name = std::to_string(group[0]) + "," + std::to_string(group[1]) + ","
                                 + std::to_string(group[2]) + (group[3] == 0 ? "" : " of " + std::to_string(group[3]));
        calls.push_back("faces " + name + ": " + std::to_string(faces.size()));
        boxFaces[name] = faces;
    }
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() override { return nullptr; }

    // The colour of the cube drawn in each cell that shows a face, from the faces kept by group.
    std::map<std::array<int, 3>, std::array<std::uint8_t, 3>> drawnCubes() const
    {
        std::map<std::array<int, 3>, std::array<std::uint8_t, 3>> cubes;
        for (const auto& [group, faces] : boxFaces) {
            for (const auto& face : faces) {
                cubes[face.cell] = face.colour;
            }
        }
        return cubes;
    }

    std::vector<std::string> calls;
    std::map<std::string, std::vector<VostrelEngine::CommonTraits::BoxFace>> boxFaces;
};

} // namespace VoxmereTesting
