#pragma once

namespace Pelmo {

// GLSL "#version 100" texts of the renderer's one program; the attribute and uniform names are the renderer's
// contract with them.
extern const char* const vertexShaderText;
extern const char* const fragmentShaderText;

} // namespace Pelmo
