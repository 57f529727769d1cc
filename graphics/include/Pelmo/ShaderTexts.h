#pragma once

namespace Pelmo {

// GLSL "#version 100" texts of the renderer's first program; the attribute and uniform names are the renderer's
// contract with them.
extern const char* const vertexShaderText;
extern const char* const fragmentShaderText;

// The program that draws many static objects of one mesh at once. Per vertex, as in the program above:
// "vertex" (x, y, z), "bone0info" to "bone3info" (matrix index, weight; every index names the unit matrix) and
// "side" (1 + the box side the vertex belongs to, 0 for none). Per instance: "instanceModelMatrix" (four
// columns), "instanceColour" (the single colour of the object's texture, normalized bytes),
// "instanceBrightness" and "instanceHiddenSides" (bit n leaves side n out). Uniforms: "projectionMatrix",
// "viewMatrix" and "shadeSides" (box sides lit by the way they face; off, the pixels are the first program's).
// Each step is written as in the program above, so both give the same pixels.
extern const char* const instancedVertexShaderText;
extern const char* const instancedFragmentShaderText;

// The program that draws uncovered sides of unit boxes from one buffer a group. Per vertex: "cell" (the box's
// lowest corner), "corner" (0 or 1 along each axis), "side" (-x, +x, -y, +y, -z, +z as 0 to 5), "faceColour"
// (normalized bytes) and "occlusion" (how dark the corner is, 0 to 3). Uniforms: "projectionMatrix", "viewMatrix",
// "shadeSides" and, of the fragment text, "shadeCorners".
extern const char* const boxFaceVertexShaderText;
extern const char* const boxFaceFragmentShaderText;

} // namespace Pelmo
