#include <Voxmere/renderSettingsForRun.h>

#include <string_view>

namespace Voxmere {

Pelmo::RenderSettings renderSettingsForRun(bool selfCheck, const char* viewAids, const char* cornerShading)
{
    const auto off = [](const char* value) { return value && std::string_view(value) == "off"; };
    const bool aids = !selfCheck && !off(viewAids);
    return { .shadesFaces = aids,
             .shadesCorners = !selfCheck && !off(cornerShading),
             .keepsFrames = selfCheck,
             .showsViewAids = aids };
}

} // namespace Voxmere
