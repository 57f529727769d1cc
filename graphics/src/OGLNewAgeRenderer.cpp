#include <Pelmo/OGLNewAgeRenderer.h>

#include <Pelmo/PelmoCamera.h>
#include <Pelmo/PelmoSkeletalAnimation.h>
#include <Pelmo/ShaderTexts.h>
#include <VostrelCommonTraits/Color.h>
#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCommonTraits/Image.h>
#include <VostrelCore/ThrowRuntimeException.h>
#include <VoxmereScene/Camera.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using VostrelCore::Utils::throwRuntimeException;
using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;

namespace {

constexpr GLsizei kInfoLogSize = 512;
constexpr std::size_t kBonesMatricesCount = 64;
constexpr float kNearPlane = VoxmereScene::Camera::nearPlane;

#ifdef __EMSCRIPTEN__
// WebGL reads pixels back as RGBA and cannot map a buffer.
constexpr GLenum kKeptPixelFormat = GL_RGBA;
constexpr int kKeptPixelBytes = 4;
#else
constexpr GLenum kKeptPixelFormat = GL_RGB;
// Must fit the format above: it sizes the pixel buffer and gives takeScreenshot() its step from
// pixel to pixel.
constexpr int kKeptPixelBytes = 3;
#endif

// The caller owns the shader returned. On failure the log is read before the shader is deleted,
// then printed, and the function throws.
GLuint compileShader(GLenum kind, const char* source, const char* failureHeader)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint success = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &success);
    if (success != GL_TRUE) {
        char log[kInfoLogSize] = {};
        glGetShaderInfoLog(shader, kInfoLogSize, nullptr, log);
        glDeleteShader(shader);
        std::cout << failureHeader << std::endl << log << std::endl;
        throwRuntimeException("Can't compile shader program");
    }
    return shader;
}

void throwOnGLError(const char* message)
{
    // Takes one waiting error from GL, whichever call caused it, so older errors must be cleared
    // before the checked call.
    if (glGetError() != GL_NO_ERROR) {
        throwRuntimeException(message);
    }
}

} // namespace

namespace Pelmo {

OGLNewAgeRenderer::~OGLNewAgeRenderer()
{
    // The watch was added once the window existed and holds this pointer; left in place, SDL would
    // call into a destroyed renderer.
    if (window) {
        SDL_DelEventWatch(noteWindowEvent, this);
    }
}

void OGLNewAgeRenderer::preInitialize()
{
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 16);
    SDL_Init(SDL_INIT_VIDEO);
}

// Needs preInitialize() first, because SDL knows the displays only once its video part has
// started. The size is that of display 0.
void OGLNewAgeRenderer::fillParams(std::shared_ptr<IOSystemParams> params)
{
    SDL_DisplayMode mode;
    SDL_GetDesktopDisplayMode(0, &mode);
    params->width = mode.w;
    params->height = mode.h;
}

SDL_Window* OGLNewAgeRenderer::initializeWindow(std::shared_ptr<IOSystemParams> params)
{
    this->params = params;
    if (!params) {
        throwRuntimeException("Can't initialize renderer - params is null");
    }
    if (!params->title) {
        throwRuntimeException("Can't initialize renderer - title is null in params");
    }

    Uint32 flags = SDL_WINDOW_OPENGL;
#ifndef __EMSCRIPTEN__
    // A page sizes its canvas itself; the frames follow it all the same.
    if (params->resizable) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
#endif
    if (!params->windowed) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(params->title->c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, params->width,
                              params->height, flags);
    if (window == nullptr) {
        printf("Could not create window: %s\n", SDL_GetError());
        exit(1);
    }
    SDL_AddEventWatch(noteWindowEvent, this);

#ifdef __EMSCRIPTEN__
    // WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif

    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        printf("SDL_Init failed: %s\n", SDL_GetError());
    }

    // Without it GLEW leaves the core-profile entry points unloaded.
    glewExperimental = GL_TRUE;
    GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        fprintf(stderr, "Error: %s\n", glewGetErrorString(glewStatus));
    }
    // glewInit may leave an error behind; it must not be taken for a failure of the debug output below.
    while (glGetError() != GL_NO_ERROR) { }

    SDL_GL_MakeCurrent(window, context);

#ifndef __EMSCRIPTEN__
    // WebGL multisamples whenever its canvas has samples, and has no debug output.
    glEnable(GL_MULTISAMPLE);
#endif
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);

#ifndef __EMSCRIPTEN__
    enableDebugOutput();
#endif

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    followDrawableSize();
    glViewport(0, 0, params->width, params->height);
    sizeFrames();

    shaderProgram = common_get_shader_program(vertexShaderText, fragmentShaderText);
    instancedShaderProgram = common_get_shader_program(instancedVertexShaderText, instancedFragmentShaderText);
    lookUpShaderLocations();
    useProjection();

    return window;
}

void OGLNewAgeRenderer::stop() { }

// Objects with the same mesh share its GL elements, which are made for the first of them. An
// object added twice stands in its layer twice and is drawn for both entries.
void OGLNewAgeRenderer::addObject(std::shared_ptr<PelmoObject> object)
{
    std::cout << "OGLNewAgeRenderer::addObject(shared_ptr<PelmoObject> object)" << std::endl;
    for (const auto& mesh : object->model->meshes) {
        auto elements = elementsForMesh.find(mesh);
        if (elements == elementsForMesh.end()) {
            elementsForMesh.emplace(mesh, std::make_shared<OGLNewAgeRendererElements>(mesh, pool));
        } else {
            elements->second->performPreRender();
        }
        // The object counts as one user of the mesh however often it is added, so a single removal
        // ends its claim.
        meshUsers[mesh.get()].insert(object.get());
    }
    layers[object->layer].push_back(object);
    // Tells removeObject() whether the object stands in the layers exactly once and may be
    // searched for from the back.
    layerEntries[object.get()]++;
}

// Takes out one entry, matched by id, and releases the meshes that no other object uses. It throws
// if the object's layer is not there.
void OGLNewAgeRenderer::removeObject(std::shared_ptr<PelmoObject> object)
{
    cleanObjectCache(object);
    auto layer = layers.find(object->layer);
    if (layer == layers.end()) {
        throwRuntimeException("Can't remove object, because layer does not exist in layer map");
    }
    auto& objects = layer->second;
    const auto matches
        = [&](const std::shared_ptr<PelmoObject>& candidate) { return candidate && candidate->id == object->id; };
    // An object that stands in the layers once is its layer's first match wherever it is found; a step taken
    // back removes the newest cubes first, which stand at the back.
    const auto entries = layerEntries.find(object.get());
    auto found = objects.end();
    if (entries != layerEntries.end() && entries->second == 1) {
        const auto last = std::find_if(objects.rbegin(), objects.rend(), matches);
        // base() points one past the element found: for a match at index 3 it stands at 4, and one
        // step back gives 3.
        found = last == objects.rend() ? objects.end() : std::prev(last.base());
    } else {
        // With several entries, or none counted, the first match from the front goes.
        found = std::find_if(objects.begin(), objects.end(), matches);
    }
    if (found != objects.end()) {
        // The match is by id, so it may be a different object; the count falls only when this very
        // object leaves.
        if (entries != layerEntries.end() && *found == object && --entries->second == 0) {
            layerEntries.erase(entries);
        }
        objects.erase(found);
    }
    // An empty layer would still add a depth clear to the plan. The reference to its objects is
    // dead after the erase.
    if (objects.empty()) {
        layers.erase(layer);
        std::cout << "Layer removed" << std::endl;
    }
}

// Ends the object's claim on its meshes and releases the GL elements of those without another
// user. Such elements may be gone already if the object was added twice, and are then passed over.
void OGLNewAgeRenderer::cleanObjectCache(std::shared_ptr<PelmoObject> object)
{
    for (const auto& mesh : object->model->meshes) {
        auto users = meshUsers.find(mesh.get());
        if (users != meshUsers.end()) {
            users->second.erase(object.get());
            if (!users->second.empty()) {
                continue;
            }
            meshUsers.erase(users);
        }
        auto elements = elementsForMesh.find(mesh);
        if (elements == elementsForMesh.end()) {
            continue;
        }
        // This copy keeps the geometry alive past the erase, so that the batches still holding it
        // can be counted.
        std::shared_ptr<OGLNewAgeRendererPool::Geometry> geometry = elements->second->pooledGeometry();
        elementsForMesh.erase(elements);
        dropBatchesHoldingAlone(geometry);
    }
}

void OGLNewAgeRenderer::render()
{
    if (followDrawableSize()) {
        glViewport(0, 0, params->width, params->height);
        useProjection();
    }
    const glm::mat4 viewMatrix = camera->matrix();
    const DrawPlan plan = planDraws();
    // Screenshots read the frame as drawn, so a frame kept for one is drawn whatever it shows.
    const bool differs = frameWouldDiffer(plan, viewMatrix);
    if (!differs && !settings.keepsFrames && !keepsNextFrameAsShown) {
        return;
    }

    sizeFrames();
    frame->bindForDrawing();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    bool boxFacesDrawn = false;
    const auto drawBoxFaces = [&] {
        if (boxFaceGroups && !boxFacesDrawn) {
            boxFaceGroups->draw(viewMatrix, { settings.shadesFaces, settings.shadesCorners, drawsCubeEdges },
                                shaderProgram);
        }
        boxFacesDrawn = true;
    };
    for (const auto& step : plan.steps) {
        if (auto* batch = std::get_if<OGLNewAgeRendererBatch*>(&step)) {
            drawBatch(**batch, viewMatrix);
        } else if (auto* object = std::get_if<std::shared_ptr<PelmoObject>>(&step)) {
            renderObject(*object);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
            glClearDepthf(1);
            drawBoxFaces();
        }
    }
    drawBoxFaces();
    std::erase_if(batches, [](const auto& entry) { return !entry.second->used(); });

    if (overlays) {
        overlays->draw(params->width, params->height);
    }
    showFrame();
    keepsNextFrameAsShown = false;
    glFinish();
    SDL_GL_SwapWindow(window);
    shownFrames++;
}

// Marks the picture for redrawing on any event of this window. SDL may call a watch from another
// thread, so it sets a flag and leaves GL alone; frameWouldDiffer() reads and resets the flag.
int OGLNewAgeRenderer::noteWindowEvent(void* renderer, SDL_Event* event)
{
    auto* self = static_cast<OGLNewAgeRenderer*>(renderer);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(self->window)) {
        self->windowContentsLost = true;
    }
    return 0;
}

// Builds the steps of a frame: an empty step starts a layer, the others are a batch or a single
// object. With an overlap object O in the first layer and A in the second, the steps are start, O,
// start, A, O.
OGLNewAgeRenderer::DrawPlan OGLNewAgeRenderer::planDraws()
{
    for (auto& [key, batch] : batches) {
        // The batches are emptied but stay in the map, so those still needed are filled again
        // instead of being made anew.
        batch->clear();
    }
    DrawPlan plan;
    auto& steps = plan.steps;
    // Kept across layers: an overlap object is drawn again over every later layer.
    std::vector<std::shared_ptr<PelmoObject>> deferred;
    for (const auto& [number, objects] : layers) {
        steps.emplace_back(std::monostate {});
        for (const auto& object : objects) {
            if (!object) {
                throwRuntimeException("can't render null object");
            }
            // batchFor() sets this whenever it returns a batch, and it is read in that case alone.
            const std::array<std::uint8_t, 4>* colour = nullptr;
            if (object->overlap) {
                deferred.push_back(object);
            } else if (auto* batch = batchFor(object, number, colour, plan.texturesChanged)) {
                // A batch is drawn where its first object stands in the layer's order.
                if (!batch->used()) {
                    steps.emplace_back(batch);
                }
                batch->add(*object, *colour);
            } else {
                steps.emplace_back(object);
            }
        }
        // Copied, not moved, since the same objects follow the next layer as well.
        steps.insert(steps.end(), deferred.begin(), deferred.end());
    }
    return plan;
}

bool OGLNewAgeRenderer::frameWouldDiffer(const DrawPlan& plan, const glm::mat4& viewMatrix)
{
    FrameSource source { viewMatrix, params->width, params->height, settings.shadesFaces, drawsCubeEdges, {} };
    bool changed = plan.texturesChanged || windowContentsLost.exchange(false)
                   || (overlays && overlays->changedSinceDrawn())
                   || (boxFaceGroups && boxFaceGroups->changedSinceDrawn());
    for (const auto& [key, batch] : batches) {
        changed |= !batch->used() || batch->changedSinceDrawn();
    }
    source.draws.reserve(plan.steps.size());
    for (const auto& step : plan.steps) {
        if (auto* batch = std::get_if<OGLNewAgeRendererBatch*>(&step)) {
            source.draws.push_back({ *batch, {}, 0, false });
        } else if (auto* object = std::get_if<std::shared_ptr<PelmoObject>>(&step)) {
            // A playing animation moves the vertices from frame to frame; a waiting texture is uploaded when drawn.
            const auto& model = (*object)->model;
            changed |= model
                       && (model->currentAnimation != nullptr
                           || std::any_of(model->meshes.begin(), model->meshes.end(), [](const auto& mesh) {
                                  return mesh->material && mesh->material->needsTextureUpdate;
                              }));
            source.draws.push_back({ object->get(), (*object)->matrix(), (*object)->brightness, (*object)->overlap });
        } else {
            source.draws.push_back({ nullptr, {}, 0, false });
        }
    }
    changed |= source != shownSource;
    shownSource = std::move(source);
    return changed;
}

// Gives the batch an object can be drawn with, or null if renderObject() has to draw it. It takes
// one unanimated mesh with a single-coloured texture. It may upload that texture on the way and
// then sets textureFilled, even if it returns null afterwards.
OGLNewAgeRendererBatch* OGLNewAgeRenderer::batchFor(const std::shared_ptr<PelmoObject>& object, int layer,
                                                    const std::array<std::uint8_t, 4>*& colour, bool& textureFilled)
{
    const auto& model = object->model;
    if (!batchStaticObjects || !model || model->meshes.size() != 1 || !model->animations.empty()
        || model->currentAnimation) {
        return nullptr;
    }
    const auto& mesh = model->meshes.front();
    // Bones would move the vertices; the unit matrix alone leaves them where they are.
    if (!mesh->glDataUpdated || mesh->vertices.empty() || !mesh->bones.empty()
        || mesh->animationTransformationMatrices.size() > 1 || !mesh->material || !mesh->material->surface) {
        return nullptr;
    }
    if (!mesh->animationTransformationMatrices.empty()
        && mesh->animationTransformationMatrices.front()->matrix->matrix != glm::mat4(1.0f)) {
        return nullptr;
    }
    // renderObject() meets the same missing elements and throws with a message.
    auto elements = elementsForMesh.find(mesh);
    if (elements == elementsForMesh.end()) {
        return nullptr;
    }
    // Filled before the texture is asked for its colour. As the flag is cleared here,
    // textureFilled has to tell frameWouldDiffer() of the change.
    if (mesh->material->needsTextureUpdate) {
        elements->second->fillTexture();
        mesh->material->needsTextureUpdate = false;
        textureFilled = true;
    }
    const auto& texture = elements->second->pooledTexture();
    if (!texture.singleColour) {
        return nullptr;
    }
    // Points into the texture itself; planDraws() hands the colour to the batch at once.
    colour = &texture.colour;
    const auto& geometry = elements->second->pooledGeometry();
    // The layer is part of the key because depth is cleared between layers: one geometry in two
    // layers needs two batches. A new key starts with a null batch, made below.
    auto& batch = batches[{ layer, geometry.get() }];
    if (!batch) {
        batch
            = std::make_unique<OGLNewAgeRendererBatch>(geometry, *mesh, PelmoMesh::glVertexSize(), instancedLocations);
    }
    return batch.get();
}

// Drops the batches of a geometry that no mesh elements use any longer. With batches in two layers
// and the caller's pointer the count is 3; a 4 means another holder. The pointer comes by
// reference, since a copy would raise the count.
void OGLNewAgeRenderer::dropBatchesHoldingAlone(std::shared_ptr<OGLNewAgeRendererPool::Geometry>& geometry)
{
    long holders = 0;
    for (const auto& [key, batch] : batches) {
        holders += key.second == geometry.get();
    }
    // Held by this function and by its batches alone: no element draws with these buffers any more.
    if (holders > 0 && geometry.use_count() == holders + 1) {
        std::erase_if(batches, [&](const auto& entry) { return entry.first.second == geometry.get(); });
    }
}

void OGLNewAgeRenderer::drawBatch(OGLNewAgeRendererBatch& batch, const glm::mat4& viewMatrix)
{
    glUseProgram(instancedShaderProgram);
    glUniformMatrix4fv(instancedViewMatrix, 1, GL_FALSE, glm::value_ptr(viewMatrix));
    glUniform1i(instancedShadeSides, settings.shadesFaces ? 1 : 0);
    // The near plane's corners lie within twice its distance of the eye; a box ten times as near may be cut open.
    const glm::vec3 viewpoint(glm::inverse(viewMatrix)[3]);
    // The viewpoint is the eye's position, the last column of the inverted view matrix. The
    // distance is 0.001 * 20 = 0.02.
    batch.draw(viewpoint, kNearPlane * 20);
    // Put back for renderObject(), which may be the next step.
    glUseProgram(shaderProgram);
}

void OGLNewAgeRenderer::showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x,
                                    int y)
{
    if (!overlays) {
        overlays = std::make_unique<ScreenOverlays>();
    }
    overlays->show(identifier, std::move(material), x, y);
}

void OGLNewAgeRenderer::hideOverlay(const std::string& identifier)
{
    // Hiding before anything was shown does nothing, as the overlays are made by the first
    // showOverlay().
    if (overlays) {
        overlays->hide(identifier);
    }
}

void OGLNewAgeRenderer::showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                                     const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces)
{
    if (!boxFaceGroups) {
        boxFaceGroups = std::make_unique<BoxFaceGroups>(projection);
        glUseProgram(shaderProgram);
    }
    boxFaceGroups->show(group, faces);
}

// Draws one object mesh by mesh, with its animation and texture. It needs shaderProgram in use and
// the frame bound, and throws on data it cannot draw instead of skipping it.
void OGLNewAgeRenderer::renderObject(std::shared_ptr<PelmoObject> object)
{
    auto model = object->model;
    if (!model->isValid()) {
        throwRuntimeException("Can't render - model self validation return false. Malformed model data?");
    }
    for (const auto& mesh : model->meshes) {
        if (!mesh->glDataUpdated) {
            throwRuntimeException("Can't render mesh, vertices data was never updated");
        }
        auto elements = elementsForMesh.find(mesh);
        // An object added twice and removed once is still in its layer, but its meshes' elements are gone.
        if (elements == elementsForMesh.end()) {
            throwRuntimeException("Can't render mesh, its GL elements were released");
        }
        if (!mesh->material) {
            throwRuntimeException("OGLNewAgeRenderer: cannot load material");
        }
        if (mesh->material->surface == nullptr) {
            auto path = mesh->material->texturePath;
            std::cout << "OGLNewAgeRenderer: cannot load texture " << (path ? *path : "") << std::endl;
            throwRuntimeException("OGLNewAgeRenderer: cannot load texture");
        }

        // The attribute pointers and the draw call below use the buffers bound at that time, so
        // the elements are prepared first.
        elements->second->performPreRender();

        struct Attribute {
            int location;
            GLint size;
            std::size_t offset;
        };
        // Size in floats and offset in bytes: position at 0, texture coordinates at 12, then four
        // bone pairs from 20 to 52. The second float of a pair is the weight, which MeshBoxSides
        // reads at floats 6, 8, 10 and 12. A change of layout must reach both places.
        const Attribute attributes[]
            = { { locations.vertex, 3, 0 },       { locations.uvIn, 2, 12 },        { locations.boneInfo[0], 2, 20 },
                { locations.boneInfo[1], 2, 28 }, { locations.boneInfo[2], 2, 36 }, { locations.boneInfo[3], 2, 44 } };
        for (const auto& attribute : attributes) {
            glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE, PelmoMesh::glVertexSize(),
                                  reinterpret_cast<const void*>(attribute.offset));
            glEnableVertexAttribArray(attribute.location);
        }

        glActiveTexture(GL_TEXTURE0);
        glUniform1i(locations.texture, 0);
        glUniform1f(locations.brightness, object->brightness);

        // Runs before the matrices are read, so that they belong to the current moment of the
        // animation.
        PelmoSkeletalAnimation::applyCurrentAnimation(model, mesh);
        std::array<glm::mat4, kBonesMatricesCount> bonesMatrices;
        // Slots without a matrix of their own stay at the unit matrix, which leaves a vertex where
        // it is.
        bonesMatrices.fill(glm::mat4(1.0f));
        const auto& animationMatrices = mesh->animationTransformationMatrices;
        for (std::size_t index = 0; index < std::min(animationMatrices.size(), kBonesMatricesCount); index++) {
            bonesMatrices[index] = animationMatrices[index]->matrix->matrix;
        }
        glUniformMatrix4fv(locations.bonesMatrices, kBonesMatricesCount, GL_FALSE, glm::value_ptr(bonesMatrices[0]));

        glm::mat4 modelMatrix = object->matrix();
        glm::mat4 viewMatrix = camera->matrix();
        glUniformMatrix4fv(locations.modelMatrix, 1, GL_FALSE, glm::value_ptr(modelMatrix));
        glUniformMatrix4fv(locations.viewMatrix, 1, GL_FALSE, glm::value_ptr(viewMatrix));

        // The null pointer is an offset of 0 into the bound index buffer; the indices are 16 bits
        // wide.
        glDrawElements(GL_TRIANGLES, elements->second->indicesCount, GL_UNSIGNED_SHORT, nullptr);
        object->postRenderUpdate();
    }
}

// Returns the frame last read into framePixelBuffer, not what the window shows now: a frame drawn
// without being kept leaves the older picture there.
std::shared_ptr<Image> OGLNewAgeRenderer::takeScreenshot()
{
    const int width = frame->width();
    const int height = frame->height();
    const auto size = static_cast<GLsizeiptr>(width) * height * kKeptPixelBytes;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, framePixelBuffer);
#ifdef __EMSCRIPTEN__
    std::vector<unsigned char> copied(static_cast<std::size_t>(size));
    glGetBufferSubData(GL_PIXEL_PACK_BUFFER, 0, size, copied.data());
    const unsigned char* pixels = copied.data();
#else
    // Mapping waits until GL has finished writing the pixels.
    auto pixels = static_cast<const unsigned char*>(glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, size, GL_MAP_READ_BIT));
#endif
    // GL's first row is the bottom of the frame, the image's the top.
    std::vector<Color> values;
    values.reserve(static_cast<std::size_t>(width) * height);
    // In a frame 600 high, row 599 of the buffer becomes the image's first row.
    for (int row = height - 1; row >= 0; row--) {
        const unsigned char* pixel = pixels + static_cast<std::size_t>(row) * width * kKeptPixelBytes;
        for (int x = 0; x < width; x++, pixel += kKeptPixelBytes) {
            // Alpha is set to opaque; where pixels have four bytes, the fourth is skipped.
            values.emplace_back(pixel[0], pixel[1], pixel[2], 255);
        }
    }
    auto image = std::make_shared<Image>(width, height, std::move(values));
#ifndef __EMSCRIPTEN__
    // The pixels are copied by now, and GL cannot write the next frame into a buffer that is still
    // mapped.
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
#endif
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    std::cout << "OGLNewAgeRenderer - screenshot taken, width: " << width << " height: " << height << std::endl;
    return image;
}

void OGLNewAgeRenderer::useSettings(const RenderSettings& chosen) { settings = chosen; }

// Makes the next render() draw even if nothing changed, and keep the resolved picture instead of
// the first samples.
void OGLNewAgeRenderer::keepNextFrameAsShown() { keepsNextFrameAsShown = true; }

void OGLNewAgeRenderer::drawCubeEdges(bool drawn) { drawsCubeEdges = drawn; }

bool OGLNewAgeRenderer::followDrawableSize()
{
    if (!params->resizable) {
        return false;
    }
    // In pixels, which on a high-density screen are more than the window's own units.
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A window shrunk to nothing keeps drawing the frame it had.
    if (width <= 0 || height <= 0 || (width == params->width && height == params->height)) {
        return false;
    }
    params->width = width;
    params->height = height;
    return true;
}

void OGLNewAgeRenderer::useProjection()
{
    projection
        = VoxmereScene::Camera::projection(static_cast<float>(params->width) / static_cast<float>(params->height));
    glUseProgram(instancedShaderProgram);
    glUniformMatrix4fv(glGetUniformLocation(instancedShaderProgram, "projectionMatrix"), 1, GL_FALSE,
                       glm::value_ptr(projection));
    if (boxFaceGroups) {
        boxFaceGroups->useProjection(projection);
    }
    glUseProgram(shaderProgram);
    glUniformMatrix4fv(locations.projectionMatrix, 1, GL_FALSE, glm::value_ptr(projection));
}

void OGLNewAgeRenderer::sizeFrames()
{
    // Keeps the present frame, and the picture in the pixel buffer, while the size is unchanged.
    if (frame && frame->width() == params->width && frame->height() == params->height) {
        return;
    }
    // The old frame's buffers go first, so two are never held at once.
    frame.reset();
    frame = std::make_unique<MultisampledFrame>(params->width, params->height);
    // Black, like the cleared frame, until a frame is drawn.
    std::vector<unsigned char> black(static_cast<std::size_t>(frame->width()) * frame->height() * kKeptPixelBytes, 0);
    if (framePixelBuffer == 0) {
        glGenBuffers(1, &framePixelBuffer);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, framePixelBuffer);
    // Gives the same buffer new storage of the new size: 800 by 600 at 3 bytes a pixel takes
    // 1440000 bytes.
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(black.size()), black.data(), GL_STREAM_READ);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

void OGLNewAgeRenderer::showFrame()
{
    // Screenshots compare frames as drawn; the back buffer takes them for a moment before the frame it shows.
    if (settings.keepsFrames && !keepsNextFrameAsShown) {
        frame->copyFirstSamplesToWindow();
        keepWindowFrame();
    }
    // Overwrites the first samples, so the window shows the smoothed picture in either case.
    frame->resolveToWindow();
    // A picture wanted as shown is read after the resolve, and takes the place of the first
    // samples even if settings.keepsFrames is on.
    if (keepsNextFrameAsShown) {
        keepWindowFrame();
    }
}

void OGLNewAgeRenderer::keepWindowFrame()
{
    // After the swap the back buffer is undefined (drivers that flip show an older frame there) and reading the
    // front buffer is not supported everywhere (Mesa's software driver reads black), so the finished frame is
    // read from the back buffer before the swap, into a buffer that GL fills without stalling the frame.
    glReadBuffer(GL_BACK);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, framePixelBuffer);
    // Rows must follow each other without padding, as takeScreenshot() expects. At 3 bytes a pixel
    // a row of 5 has 15 bytes, which GL's usual alignment of 4 would stretch to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound, the null pointer is an offset of 0 into that buffer.
    glReadPixels(0, 0, frame->width(), frame->height(), kKeptPixelFormat, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

void OGLNewAgeRenderer::enableDebugOutput()
{
    glEnable(GL_DEBUG_OUTPUT);
    throwOnGLError("Can't enable debug output");
    // Messages then arrive within the GL call that caused them, so a stack trace in the callback
    // leads to it.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    throwOnGLError("Can't enable debug output synchronous");
    glDebugMessageControl(GL_DONT_CARE, GL_DONT_CARE, GL_DONT_CARE, 0, nullptr, GL_TRUE);
    throwOnGLError("Can't enable debug message control");
    glDebugMessageCallback(Pelmo_openGLDebugCallback, nullptr);
}

// Needs both programs linked. A name the program does not use gives -1, which the glUniform calls
// ignore.
void OGLNewAgeRenderer::lookUpShaderLocations()
{
    locations.vertex = glGetAttribLocation(shaderProgram, "vertex");
    locations.uvIn = glGetAttribLocation(shaderProgram, "uvIn");
    locations.boneInfo[0] = glGetAttribLocation(shaderProgram, "bone0info");
    locations.boneInfo[1] = glGetAttribLocation(shaderProgram, "bone1info");
    locations.boneInfo[2] = glGetAttribLocation(shaderProgram, "bone2info");
    locations.boneInfo[3] = glGetAttribLocation(shaderProgram, "bone3info");
    locations.projectionMatrix = glGetUniformLocation(shaderProgram, "projectionMatrix");
    locations.viewMatrix = glGetUniformLocation(shaderProgram, "viewMatrix");
    locations.modelMatrix = glGetUniformLocation(shaderProgram, "modelMatrix");
    locations.bonesMatrices = glGetUniformLocation(shaderProgram, "bonesMatrices");
    locations.texture = glGetUniformLocation(shaderProgram, "texture");
    locations.brightness = glGetUniformLocation(shaderProgram, "brightness");

    instancedLocations.vertex = glGetAttribLocation(instancedShaderProgram, "vertex");
    for (int bone = 0; bone < 4; bone++) {
        // Gives bone0info to bone3info, the same names as in the other program.
        const std::string name = "bone" + std::to_string(bone) + "info";
        instancedLocations.boneInfo[bone] = glGetAttribLocation(instancedShaderProgram, name.c_str());
    }
    instancedLocations.modelMatrix = glGetAttribLocation(instancedShaderProgram, "instanceModelMatrix");
    instancedLocations.colour = glGetAttribLocation(instancedShaderProgram, "instanceColour");
    instancedLocations.brightness = glGetAttribLocation(instancedShaderProgram, "instanceBrightness");
    instancedLocations.side = glGetAttribLocation(instancedShaderProgram, "side");
    instancedLocations.hiddenSides = glGetAttribLocation(instancedShaderProgram, "instanceHiddenSides");
    instancedViewMatrix = glGetUniformLocation(instancedShaderProgram, "viewMatrix");
    instancedShadeSides = glGetUniformLocation(instancedShaderProgram, "shadeSides");
}

// Compiles and links a program that the caller owns, or throws after printing the log.
// MultisampledFrame uses it too, so it touches no state of the renderer.
std::uint32_t OGLNewAgeRenderer::common_get_shader_program(const char* vertexSource, const char* fragmentSource)
{
    GLuint vertexShader = compileShader(GL_VERTEX_SHADER, vertexSource, "ERROR::SHADER::VERTEX::COMPILATION_FAILED\n");
    GLuint fragmentShader = 0;
    try {
        fragmentShader
            = compileShader(GL_FRAGMENT_SHADER, fragmentSource, "ERROR::SHADER::FRAGMENT::COMPILATION_FAILED\n");
    } catch (...) {
        // compileShader() has deleted its own shader by now, but the vertex shader would be left
        // over.
        glDeleteShader(vertexShader);
        throw;
    }

    GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    // The shaders are still attached, so GL merely marks them and frees them together with the
    // program.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);

    GLint success = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &success);
    if (success != GL_TRUE) {
        char log[kInfoLogSize] = {};
        glGetProgramInfoLog(program, kInfoLogSize, nullptr, log);
        glDeleteProgram(program);
        std::cout << "ERROR::SHADER::PROGRAM::LINKING_FAILED" << std::endl << log << std::endl;
        throwRuntimeException("Can't link shader program");
    }
    return program;
}

} // namespace Pelmo

void Pelmo_openGLDebugCallback(unsigned int, unsigned int type, unsigned int, unsigned int, int, const char* message,
                               const void*)
{
    // Messages of this type are dropped; the rest are printed, and none of them stops the program.
    if (type == GL_DEBUG_TYPE_OTHER) {
        return;
    }
    std::cout << "OpenGL: " << message << std::endl;
}
