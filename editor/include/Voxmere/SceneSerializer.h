#pragma once

#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VoxmereFormats {
class KeptSceneText;
}

namespace Voxmere {

class EditorController;

// The scene as JSON, {"cubes": [[x,y,z,red,green,blue],...]}, and back. The text of the editor's scene is kept
// from one change to the next, so that writing it costs no more than the write: it follows every change of the
// editor's scene, loading included.
class SceneSerializer : public VoxmereScene::SceneFollower {
public:
    // Keeps the text of the editor's scene as it is now.
    SceneSerializer(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                    VostrelCore::Utils::SharedNotNullPointer<EditorController> editorController);
    ~SceneSerializer();

    // The editor's scene, its cubes in scene order. The text is also written to standard output. It is the kept
    // text itself, not to be changed; a later change of the scene leaves it as it is.
    VostrelCore::Utils::SharedNotNullPointer<std::string> serialize();
    // The same text, not written anywhere.
    VostrelCore::Utils::SharedNotNullPointer<std::string> sceneText();
    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& taken,
                      Taking taking) override;
    void sceneWasReplaced(const VoxmereScene::Scene& scene) override;
    // Places the cubes of the text through the editor. Never throws: a bad text or entry is reported on
    // standard output, the cubes placed before it stay and the rest of the text is dropped; an entry with
    // a value out of range is reported and skipped.
    // Every entry that loading changes (a removal, a converted cell or colour) is reported in a line.
    // True when the whole text was read and every entry was taken as written; false after a parse error,
    // when "cubes" is missing or not an array, and when an entry was skipped, changed or stopped the
    // loading: then the scene placed is not what the text holds.
    bool deserialize(VostrelCore::Utils::SharedNotNullPointer<std::string> text);

    // The raw pixel in the surface's own format; the position must lie inside the surface.
    static std::uint32_t getPixel(SDL_Surface* surface, int x, int y);

    // Weak, since the editor owns this serializer.
    std::weak_ptr<EditorController> editorController;
    VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext;

private:
    std::shared_ptr<EditorController> editor();

    std::unique_ptr<VoxmereFormats::KeptSceneText> keptText;
};

} // namespace Voxmere
