/*
 * Parses the line-based text form of a model in a single forward pass. read() picks a handler by
 * the keyword in the current line, and block handlers go on calling nextLine() themselves until
 * they meet their end line. They all share the read position, the current line, the mesh being
 * filled and the nodes found so far. The order of the text therefore matters: a mesh starts before
 * its vertices, indices and bones, its material line completes it, and nodes precede the
 * animations that name them.
 */
#include "PelmoModelTextReader.h"

#include <Pelmo/PelmoLinePattern.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL_image.h>

#include <iostream>

namespace {

// The leading .* skips what stands before "x = ", such as the "Vertex - " label. These patterns
// are built during static initialization, so one that PelmoLinePattern rejects ends the program at
// startup.
const PelmoLinePattern vertexPattern(".*x = (.*), y = (.*), z = (.*), u = (.*), v = (.*)");
const PelmoLinePattern indexPattern("Index = (.*), (.*), (.*)");
const PelmoLinePattern materialPattern("Material - Texture path = (.*)");
const PelmoLinePattern bonePattern("Bone - (.*)");
const PelmoLinePattern vertexWeightPattern(".*vertexID = (.*), weight = (.*)");
const PelmoLinePattern nodePattern("Node - (.*)");
const PelmoLinePattern animationPattern("Animation - (.*), duration = (.*)");
const PelmoLinePattern nodeAnimationPattern("Node Animation - (.*)");
const PelmoLinePattern vectorKeyframePattern(".*time = (.*), x = (.*), y = (.*), z = (.*)");
const PelmoLinePattern quaternionKeyframePattern(".*time = (.*), w = (.*), x = (.*), y = (.*), z = (.*)");

// Stands in the text for a material without a texture; materialForPath() loads no image for it.
const std::string noPath = "<No Path>";
const std::string errorPrefix = "PelmoModel deserialize from string error - ";

[[noreturn]] void failBeforeMesh(const std::string& lineKind)
{
    VostrelCore::Utils::throwRuntimeException(errorPrefix + lineKind + " line before any Mesh line");
}

} // namespace

PelmoModelTextReader::PelmoModelTextReader(std::string_view text,
                                           VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary,
                                           const PelmoModel& callee)
    : text(text)
    , materialLibrary(std::move(materialLibrary))
    , callee(callee)
{
}

// Steps to the next line without its newline. In "ab\ncd" the first call gives "ab" and sets the
// next start to 3, the second gives "cd", and the third returns false. A newline at the very end
// adds no empty line.
bool PelmoModelTextReader::nextLine()
{
    if (nextLineStart >= text.size()) {
        // Emptied so that keyword tests made after the end of the text find nothing.
        line = {};
        return false;
    }
    auto end = text.find('\n', nextLineStart);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    line = text.substr(nextLineStart, end - nextLineStart);
    nextLineStart = end + 1;
    return true;
}

// Matches anywhere in the line, so indentation does not matter, but a keyword inside a longer one
// matches as well.
bool PelmoModelTextReader::lineContains(std::string_view keyword) const
{
    return line.find(keyword) != std::string_view::npos;
}

std::shared_ptr<PelmoModel> PelmoModelTextReader::read()
{
    std::cout << "Read serialized data:" << std::endl;
    while (nextLine()) {
        std::cout << line << std::endl;
        // The first match wins, so the order of these tests counts. A new mesh is only remembered
        // here; it joins the model in readMaterial(), and without a material line it never does.
        if (lineContains("Mesh")) {
            mesh = std::make_shared<PelmoMesh>();
            std::cout << "Mesh was added" << std::endl;
        } else if (lineContains("Node")) {
            // The handler consumes its block up to the end line, so the matrices and child nodes
            // inside do not come back to this loop.
            readNodeBlock();
        } else if (lineContains("Animations")) {
            readAnimations();
        } else if (lineContains("Bone - ")) {
            readBone();
        } else if (lineContains("Vertex - ")) {
            readVertex();
        } else if (lineContains("Index = ")) {
            readIndex();
        } else if (lineContains("Material - Texture path = ")) {
            readMaterial();
        }
    }
    std::cout << "PelmoModel: deserialized from string with meshes count: " << model->meshes.size() << std::endl;
    return model;
}

void PelmoModelTextReader::readVertex()
{
    auto groups = vertexPattern.search(line);
    float values[5];
    for (int i = 0; i < 5; i++) {
        // A line that does not fit the pattern leaves empty groups, on which std::stof throws
        // std::invalid_argument. This happens before the mesh is tested.
        values[i] = std::stof(groups[i]);
    }
    if (!mesh) {
        std::string message = errorPrefix + "mesh is null - incorrect model string format";
        std::cout << message << std::endl;
        VostrelCore::Utils::throwRuntimeException(message);
    }
    mesh->vertices.push_back(std::make_shared<PelmoVertex>(values[0], values[1], values[2], values[3], values[4]));
}

void PelmoModelTextReader::readIndex()
{
    auto groups = indexPattern.search(line);
    if (!mesh) {
        failBeforeMesh("Index");
    }
    for (const auto& group : groups) {
        // Indices must lie between 0 and 65535, the range of std::uint16_t.
        mesh->indices.push_back(std::uint16_t(std::stoi(group)));
    }
}

// Completes the current mesh. Its vertices and bones must have been read by now, because the
// matrices and the buffers are built from them here and not again for later lines.
void PelmoModelTextReader::readMaterial()
{
    auto groups = materialPattern.search(line);
    if (!mesh) {
        failBeforeMesh("Material");
    }
    mesh->material = materialForPath(groups[0]);
    model->meshes.push_back(mesh);
    // Runs before updateGlData(), which copies the bone indices and weights that this call puts
    // into the vertices.
    mesh->populateAnimationTransformationMatrices();
    mesh->updateGlData();
}

// Returns the library's material for the path if there is one, so meshes with the same texture
// share it and the image is loaded once. Otherwise the image is loaded, converted and registered.
std::shared_ptr<PelmoMaterial> PelmoModelTextReader::materialForPath(const std::string& path)
{
    auto library = materialLibrary.sharedPointer();
    auto sharedPath = std::make_shared<std::string>(path);
    if (auto material = library->materialForPath(sharedPath)) {
        return material;
    }
    auto material = std::make_shared<PelmoMaterial>(sharedPath);
    // Returned without a surface and without being registered, so each such mesh gets its own
    // material unless the library already has one for this path.
    if (path == noPath) {
        return material;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* converted = nullptr;
    if (loaded) {
        // Brings images of any source format to one 32-bit layout. The conversion makes a new
        // surface, so the loaded one and the format are freed right away.
        SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888);
        converted = SDL_ConvertSurface(loaded, format, 0);
        SDL_FreeFormat(format);
        SDL_FreeSurface(loaded);
    }
    if (!converted) {
        VostrelCore::Utils::throwRuntimeException("PelmoModelLoaderAssimp: cannot load texture: " + path);
    }
    material->surface = converted;
    // Registered only after the conversion succeeded, so a failed load leaves no entry behind.
    library->setMaterialForPath(material, sharedPath);
    return material;
}

// Reads one bone, starting from its "Bone - " line, which is still the current line. Without a
// "Bone End" line the loop would swallow the rest of the text.
void PelmoModelTextReader::readBone()
{
    if (!mesh) {
        failBeforeMesh("Bone");
    }
    auto bone = std::make_shared<PelmoBone>();
    bone->name = std::make_shared<std::string>(bonePattern.search(line)[0]);
    while (nextLine()) {
        if (lineContains("Vertex Weights")) {
            // Consumes the list together with its end line; the outer loop would otherwise take
            // "Vertex Weights End" for the start of another list.
            while (nextLine()) {
                if (lineContains("Vertex Weight - ")) {
                    auto groups = vertexWeightPattern.search(line);
                    bone->vertexWeights.push_back(
                        std::make_shared<PelmoVertexWeight>(std::stoi(groups[0]), std::stof(groups[1])));
                } else if (lineContains("Vertex Weights End")) {
                    break;
                }
            }
        } else if (lineContains("Bone End")) {
            break;
        }
    }
    mesh->bones.push_back(bone);
}

std::shared_ptr<PelmoMatrix> PelmoModelTextReader::matrixFromLine() const
{
    return PelmoMatrix().deserializeFromString(std::make_shared<std::string>(line));
}

// Creates a node from the current line and records it by name for readNodeAnimation(). A later
// node with the same name replaces the earlier one in that lookup, though not in the tree.
std::shared_ptr<PelmoNode> PelmoModelTextReader::registerNode()
{
    auto node = std::make_shared<PelmoNode>();
    node->name = std::make_shared<std::string>(nodePattern.search(line)[0]);
    nodes[*node->name] = node;
    return node;
}

// Reads one node with its matrix and children. The child list is consumed by readChildList(), so a
// matrix line seen in this loop belongs to the node itself.
void PelmoModelTextReader::readNodeBlock()
{
    auto node = registerNode();
    while (nextLine()) {
        if (lineContains("Node Childs")) {
            readChildList(node);
        } else if (lineContains("Matrix 4 - ")) {
            node->transformationMatrix = matrixFromLine();
        } else if (lineContains("Node End")) {
            break;
        }
    }
    // Each node block read from the top level sets the root, so the last one in the text wins.
    model->rootNode = node;
}

void PelmoModelTextReader::readChildList(const std::shared_ptr<PelmoNode>& node)
{
    // The child named most recently; a matrix line applies to it, so the name has to come before
    // the matrix.
    std::shared_ptr<PelmoNode> child;
    while (nextLine()) {
        if (lineContains("Node - ")) {
            child = registerNode();
            // Every "Node - " line up to the end of the list becomes a direct child of the given
            // node.
            node->childs.push_back(child);
        } else if (lineContains("Matrix 4 - ")) {
            if (!child) {
                std::cout << "nodeChild is nullptr" << std::endl;
                VostrelCore::Utils::throwRuntimeException("nodeChild is nullptr");
            }
            child->transformationMatrix = matrixFromLine();
        } else if (lineContains("Node Childs End")) {
            break;
        }
    }
}

void PelmoModelTextReader::readAnimations()
{
    while (nextLine()) {
        if (lineContains("Animation - ")) {
            readAnimation();
        } else if (lineContains("Animations End")) {
            break;
        }
    }
}

// Reads one animation from its heading: "Animation - Walk, duration = 1200" gives the name Walk
// and the duration 1200. The last ", duration = " splits the line, so the name itself may contain
// commas.
void PelmoModelTextReader::readAnimation()
{
    auto groups = animationPattern.search(line);
    auto animation = std::make_shared<PelmoAnimation>();
    animation->name = std::make_shared<std::string>(groups[0]);
    animation->duration = std::stof(groups[1]);
    while (nextLine()) {
        if (lineContains("Node Animation - ")) {
            animation->nodeAnimations.push_back(readNodeAnimation());
        } else if (lineContains("Animation End") && !lineContains("Node Animation End")) {
            break;
        }
    }
    // An animation with a name already read replaces the earlier one.
    model->animations[*animation->name] = animation;

    std::cout << "Converted animation loaded: " << *animation->name << std::endl;
    std::cout << "Node animations count: " << animation->nodeAnimations.size() << std::endl;
    for (size_t i = 0; i < animation->nodeAnimations.size(); i++) {
        std::cout << *animation->name << std::endl;
    }
    // Logs the animations of the model that deserializeFromString() was called on, not those just
    // read.
    for (const auto& [name, calleeAnimation] : callee.animations) {
        std::cout << name << ";" << calleeAnimation.get() << std::endl;
    }
}

std::shared_ptr<PelmoNodeAnimation> PelmoModelTextReader::readNodeAnimation()
{
    auto nodeAnimation = std::make_shared<PelmoNodeAnimation>();
    nodeAnimation->name = std::make_shared<std::string>(nodeAnimationPattern.search(line)[0]);
    auto node = nodes.find(*nodeAnimation->name);
    // An unknown node is only logged: the animation keeps its name and keyframes and is still
    // returned. The lookup happens at once, so a node that appears later in the text is not found.
    if (node == nodes.end()) {
        std::cout << "Incorrent node animation, break" << std::endl;
    } else {
        nodeAnimation->node = node->second;
    }
    while (nextLine()) {
        // Tested before the keyframe lists, so the end line closes this block and readAnimation()
        // continues with the line after it.
        if (lineContains("Node Animation End")) {
            break;
        }
        // Each test looks at the current line, which after a list is that list's end line.
        if (lineContains("Position Keyframes")) {
            readVectorKeyframes(nodeAnimation->positionKeyframes, "Position Keyframes End");
        }
        if (lineContains("Scaling Keyframes")) {
            readVectorKeyframes(nodeAnimation->scalingKeyframes, "Scaling Keyframes End");
        }
        if (lineContains("Rotation Keyframes")) {
            readQuaternionKeyframes(nodeAnimation->rotationKeyframes);
        }
    }
    return nodeAnimation;
}

// Appends keyframes in text order, without sorting them by time. The end keyword is a parameter
// because position and scaling lists share this format and differ only in their end lines.
void PelmoModelTextReader::readVectorKeyframes(std::vector<std::shared_ptr<PelmoVectorKeyframe>>& keyframes,
                                               std::string_view endKeyword)
{
    while (nextLine()) {
        if (lineContains("VectorKeyframe - ")) {
            auto groups = vectorKeyframePattern.search(line);
            auto keyframe = std::make_shared<PelmoVectorKeyframe>();
            keyframe->time = std::stof(groups[0]);
            keyframe->vector
                = std::make_shared<PelmoVector>(std::stof(groups[1]), std::stof(groups[2]), std::stof(groups[3]));
            keyframes.push_back(keyframe);
        } else if (lineContains(endKeyword)) {
            break;
        }
    }
}

// Works like readVectorKeyframes(), but with four components, which the text gives with w first
// and which are passed on in that order.
void PelmoModelTextReader::readQuaternionKeyframes(std::vector<std::shared_ptr<PelmoQuaternionKeyframe>>& keyframes)
{
    while (nextLine()) {
        if (lineContains("QuaternionKeyframe - ")) {
            auto groups = quaternionKeyframePattern.search(line);
            auto keyframe = std::make_shared<PelmoQuaternionKeyframe>();
            keyframe->time = std::stof(groups[0]);
            keyframe->quaternion = std::make_shared<PelmoQuaternion>(std::stof(groups[1]), std::stof(groups[2]),
                                                                     std::stof(groups[3]), std::stof(groups[4]));
            keyframes.push_back(keyframe);
        } else if (lineContains("Rotation Keyframes End")) {
            break;
        }
    }
}
