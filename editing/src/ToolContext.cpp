#include <VoxmereEditing/ToolContext.h>

#include <cmath>

#include <VostrelCore/ThrowRuntimeException.h>

namespace VoxmereEditing {

ToolContext::ToolContext(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor)
    : scene(scene)
    , cursor(cursor)
    , actedOn(cursor)
{
}

Axis ToolContext::viewAxis() const
{
    const double x = std::abs(viewDirection.x);
    const double y = std::abs(viewDirection.y);
    const double z = std::abs(viewDirection.z);
    if (y > x && y > z) {
        return Axis::y;
    }
    return x >= z ? Axis::x : Axis::z;
}

ToolContext ToolContext::reflected() const
{
    if (!mirror) {
        VostrelCore::Utils::throwRuntimeException("ToolContext reflected without a mirror");
    }
    ToolContext image = *this;
    image.reflecting = true;
    return image;
}

VoxmereScene::Cell ToolContext::at(const VoxmereScene::Cell& cell) const
{
    return reflecting ? mirror->reflect(cell) : cell;
}

Box ToolContext::at(const Box& box) const { return reflecting ? mirror->reflect(box) : box; }

std::vector<VoxmereScene::Cube> ToolContext::at(const std::vector<VoxmereScene::Cube>& cubes) const
{
    return reflecting ? mirror->reflect(cubes) : cubes;
}

} // namespace VoxmereEditing
