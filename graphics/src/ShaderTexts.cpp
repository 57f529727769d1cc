#include <Pelmo/ShaderTexts.h>

namespace Pelmo {

// The first program computes at medium precision, in half floats that drop the bits they cannot hold: each value
// and product in the programs below keeps the ten bits of mantissa a half float has (in its normal range, the only
// one that reaches a visible byte of colour).
#define HALF_FLOAT_STEPS                                                                                               \
    "float toHalf(float value) {\n"                                                                                    \
    "    return uintBitsToFloat(floatBitsToUint(value) & 0xFFFFE000u);\n"                                              \
    "}\n"                                                                                                              \
    "float nearestHalf(float value) {\n"                                                                               \
    "    return unpackHalf2x16(packHalf2x16(vec2(value, 0.0))).x;\n"                                                   \
    "}\n"

const char* const vertexShaderText
    = "#version 100\n"
      "uniform mat4 projectionMatrix;\n"
      "uniform mat4 viewMatrix;\n"
      "uniform mat4 modelMatrix;\n"
      "const int kMaxBones = 1;\n"
      "uniform mat4 bonesMatrices[kMaxBones];\n"
      "attribute vec2 bone0info;\n"
      "attribute vec2 bone1info;\n"
      "attribute vec2 bone2info;\n"
      "attribute vec2 bone3info;\n"
      "attribute vec4 vertex;\n"
      "attribute vec2 uvIn;\n"
      "varying vec2 uvOut;\n"
      "void main() {\n"
      "int bone0Index = int(bone0info.x);\n"
      "float bone0weight = bone0info.y;\n"
      "mat4 bone0matrix = bonesMatrices[bone0Index];\n"
      "int bone1Index = int(bone1info.x);\n"
      "float bone1weight = bone1info.y;\n"
      "mat4 bone1matrix = bonesMatrices[bone1Index];\n"
      "int bone2Index = int(bone2info.x);\n"
      "float bone2weight = bone2info.y;\n"
      "mat4 bone2matrix = bonesMatrices[bone2Index];\n"
      "int bone3Index = int(bone3info.x);\n"
      "float bone3weight = bone3info.y;\n"
      "mat4 bone3matrix = bonesMatrices[bone3Index];\n"
      "vec4 animatedVertex =  bone0matrix * vertex * bone0weight +bone1matrix * vertex * bone1weight +bone2matrix * "
      "vertex * bone2weight +bone3matrix * vertex * bone3weight;\n"
      "   gl_Position = projectionMatrix * viewMatrix * modelMatrix * animatedVertex;\n"
      "   uvOut = uvIn;\n"
      "}\n";

const char* const fragmentShaderText = "#version 100\n"
                                       "precision mediump int;\n"
                                       "precision mediump float;\n"
                                       "precision mediump sampler2D;\n"
                                       "precision mediump samplerCube;\n"
                                       "varying mediump vec2 uvOut;\n"
                                       "uniform sampler2D texture;\n"
                                       "uniform float brightness;\n"
                                       "void main() {\n"
                                       "vec4 color = texture2D(texture, uvOut);\n"
                                       "color.r = brightness * color.r;\n"
                                       "color.g = brightness * color.g;\n"
                                       "color.b = brightness * color.b;\n"
                                       "if (color.a < 0.5) {\n"
                                       "\tdiscard;\n"
                                       "}\n"
                                       "   gl_FragColor = color;}\n";

// The colour is worked out as the texts above work it out, step by step, so that both programs give the same
// pixels; it is one colour for a whole instance, so it is worked out once a vertex, not once a pixel.
const char* const instancedVertexShaderText
    = "#version 300 es\n"
      "uniform mat4 projectionMatrix;\n"
      "uniform mat4 viewMatrix;\n"
      "uniform bool shadeSides;\n"
      "in vec4 vertex;\n"
      "in vec2 bone0info;\n"
      "in vec2 bone1info;\n"
      "in vec2 bone2info;\n"
      "in vec2 bone3info;\n"
      "in uint side;\n"
      "in mat4 instanceModelMatrix;\n"
      "in vec4 instanceColour;\n"
      "in float instanceBrightness;\n"
      "in uint instanceHiddenSides;\n"
      "flat out vec4 colour;\n" HALF_FLOAT_STEPS
      // How much light a box side gets by the way it faces in the scene (the cofactors of the model matrix turn
      // its normal as they turn the side): the top all, the bottom least, and no two sides next to each other alike.
      "float sideLight() {\n"
      "    int index = int(side) - 1;\n"
      "    float sign = index % 2 == 0 ? -1.0 : 1.0;\n"
      "    mat3 turn = mat3(instanceModelMatrix);\n"
      "    vec3 normal = sign * (index / 2 == 0 ? cross(turn[1], turn[2]) : index / 2 == 1 ? cross(turn[2], turn[0])"
      " : cross(turn[0], turn[1]));\n"
      "    vec3 size = abs(normal);\n"
      "    if (size.y >= size.x && size.y >= size.z) {\n"
      "        return normal.y > 0.0 ? 1.0 : 0.55;\n"
      "    }\n"
      "    if (size.x >= size.z) {\n"
      "        return normal.x < 0.0 ? 0.9 : 0.75;\n"
      "    }\n"
      "    return normal.z > 0.0 ? 0.8 : 0.7;\n"
      "}\n"
      "void main() {\n"
      "    vec4 color = vec4(toHalf(instanceColour.r), toHalf(instanceColour.g), toHalf(instanceColour.b),"
      " toHalf(instanceColour.a));\n"
      "    float shade = nearestHalf(instanceBrightness);\n"
      "    color.r = nearestHalf(shade * color.r);\n"
      "    color.g = nearestHalf(shade * color.g);\n"
      "    color.b = nearestHalf(shade * color.b);\n"
      "    if (shadeSides && side > 0u) {\n"
      "        color.rgb *= sideLight();\n"
      "    }\n"
      "    colour = color;\n"
      // Where the first program would discard every pixel, and for a left-out side, every corner goes to the same
      // place outside the view, so that the triangles are clipped away.
      "    if (color.a < 0.5 || (side > 0u && ((instanceHiddenSides >> (side - 1u)) & 1u) != 0u)) {\n"
      "        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);\n"
      "        return;\n"
      "    }\n"
      // The unit matrix times the vertex is the vertex.
      "    vec4 animatedVertex = vertex * bone0info.y + vertex * bone1info.y + vertex * bone2info.y"
      " + vertex * bone3info.y;\n"
      "    gl_Position = projectionMatrix * viewMatrix * instanceModelMatrix * animatedVertex;\n"
      "}\n";

const char* const instancedFragmentShaderText = "#version 300 es\n"
                                                "precision highp float;\n"
                                                "flat in vec4 colour;\n"
                                                "out vec4 fragmentColour;\n"
                                                "void main() {\n"
                                                "    fragmentColour = colour;\n"
                                                "}\n";

// A box's corner is placed and its colour worked out step by step as the program above does it for a box of
// brightness 1 at the cell, so that both give the same pixels.
const char* const boxFaceVertexShaderText
    = "#version 300 es\n"
      "uniform mat4 projectionMatrix;\n"
      "uniform mat4 viewMatrix;\n"
      "uniform bool shadeSides;\n"
      "in vec3 cell;\n"
      "in vec3 corner;\n"
      "in uint side;\n"
      "in vec4 faceColour;\n"
      "in float occlusion;\n"
      "flat out vec4 colour;\n"
      "out float cornerLight;\n"
      "out vec2 onFace;\n" HALF_FLOAT_STEPS
      // -x, +x, -y, +y, -z, +z, as the sides of a box standing in the scene unturned are lit above.
      "const float sideLights[6] = float[6](0.9, 0.75, 0.55, 1.0, 0.7, 0.8);\n"
      // A corner by how many of the cubes round it are there: none, one, two, or both that share its edges.
      "const float cornerLights[4] = float[4](1.0, 0.78, 0.62, 0.48);\n"
      "void main() {\n"
      "    vec4 color = vec4(toHalf(faceColour.r), toHalf(faceColour.g), toHalf(faceColour.b), toHalf(faceColour.a));\n"
      "    float shade = nearestHalf(1.0);\n"
      "    color.r = nearestHalf(shade * color.r);\n"
      "    color.g = nearestHalf(shade * color.g);\n"
      "    color.b = nearestHalf(shade * color.b);\n"
      "    if (shadeSides) {\n"
      "        color.rgb *= sideLights[side];\n"
      "    }\n"
      "    colour = color;\n"
      "    cornerLight = cornerLights[int(occlusion)];\n"
      // The corner's place along the side's two own axes, from 0 to 1, for the edges.
      "    int axis = int(side) / 2;\n"
      "    onFace = axis == 0 ? corner.yz : axis == 1 ? corner.xz : corner.xy;\n"
      "    mat4 modelMatrix = mat4(1.0);\n"
      "    modelMatrix[3] = vec4(cell, 1.0);\n"
      "    gl_Position = projectionMatrix * viewMatrix * modelMatrix * vec4(corner, 1.0);\n"
      "}\n";

// Without corner shading a side is the one colour worked out for it, untouched; with it the corners' light runs across
// the side. The edges darken the pixel next to the side's border and half the next one, however near the side.
const char* const boxFaceFragmentShaderText
    = "#version 300 es\n"
      "precision highp float;\n"
      "uniform bool shadeCorners;\n"
      "uniform bool drawEdges;\n"
      "flat in vec4 colour;\n"
      "in float cornerLight;\n"
      "in vec2 onFace;\n"
      "out vec4 fragmentColour;\n"
      "void main() {\n"
      "    fragmentColour = shadeCorners ? vec4(colour.rgb * cornerLight, colour.a) : colour;\n"
      "    if (drawEdges) {\n"
      "        vec2 border = min(onFace, 1.0 - onFace) / max(fwidth(onFace), vec2(1e-6));\n"
      "        float edge = 1.0 - clamp(min(border.x, border.y) - 1.0, 0.0, 1.0);\n"
      "        fragmentColour.rgb *= 1.0 - 0.6 * edge;\n"
      "    }\n"
      "}\n";

#undef HALF_FLOAT_STEPS

} // namespace Pelmo
