/*
 * Picks render settings: a self-check keeps frames and drops the aids; other runs show aids unless
 * viewAids is exactly "off", and null keeps them.
 */
#include <Voxmere/renderSettingsForRun.h>

#include <string_view>

namespace Voxmere {

Pelmo::RenderSettings renderSettingsForRun(bool selfCheck, const char* viewAids)
{
    const bool aids = !selfCheck && !(viewAids && std::string_view(viewAids) == "off");
    return { .shadesFaces = aids, .keepsFrames = selfCheck, .showsViewAids = aids };
}

} // namespace Voxmere
