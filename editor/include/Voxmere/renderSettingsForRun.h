#pragma once

#include <Pelmo/RenderSettings.h>

namespace Voxmere {

// The editor's one choice of how a run draws. The self-check compares the scene's drawing alone with frames it
// reads back; an interactive run shades faces and shows the view aids, and keeps no frames. viewAids is the
// VOXMERE_VIEW_AIDS variable, or null when it is not set: "off" draws without the aids and their shading, as the
// benchmark times frames. cornerShading is the VOXMERE_AO variable, or null: an interactive run shades the corners
// of cubes unless it is "off".
Pelmo::RenderSettings renderSettingsForRun(bool selfCheck, const char* viewAids, const char* cornerShading);

} // namespace Voxmere
