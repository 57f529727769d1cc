#pragma once

#include <VoxmereScene/Color.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>

namespace Voxmere {

// Shows what a click at the cursor will do. Over a free cell the cursor is the solid cube of the current colour,
// and a black one gets light edges so that it stands out from the black background; where the cursor is to be
// told apart from placed cubes, every colour gets a frame along its edges, light round a dark colour and dark round
// a light one. Over a taken cell the
// cursor cube turns transparent, so the cube there stays in view, and a cage of the current colour (light for
// black) marks the cell's corners a little clear of it. The outlines join the scene the first time they are
// needed and turn transparent when they are not.
class CursorLook {
public:
    // framesEveryColor: the frame for every colour, not only for black.
    CursorLook(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
               VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object> cursorCube, bool framesEveryColor = false);

    // After the cursor has moved or changed colour.
    void show(bool cellTaken, const VoxmereScene::Color& color);

    // Drawn instead of black where a line must stand out from the background.
    static constexpr VoxmereScene::Color lightLineColor { 200, 200, 200 };
    // The frame round a light colour.
    static constexpr VoxmereScene::Color darkLineColor { 40, 40, 40 };

    struct Outline {
        std::string instanceIdentifier;
        // The band of its bars beyond the cell's faces, in cell units.
        float inner;
        float outer;
        // How far its bars reach from each corner.
        float arm;
        // Null until first shown.
        std::shared_ptr<VostrelCore::Object> object;
    };
    // Corner marks round a taken cell, clear of its cube.
    Outline cage { "cursor cage", 0.06f, 0.13f, 0.35f, nullptr };
    // Along the whole edges of a black cursor.
    Outline edges { "cursor edges", -0.03f, 0.06f, 1.0f, nullptr };

private:
    void showOutline(Outline& outline, bool shown, const VoxmereScene::Color& color);

    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::shared_ptr<VostrelCore::Object> cursorCube;
    bool framesEveryColor;
};

} // namespace Voxmere
