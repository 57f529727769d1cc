#pragma once

#include <Pelmo/BoxFaceGroups.h>
#include <Pelmo/MultisampledFrame.h>
#include <Pelmo/OGLNewAgeRendererBatch.h>
#include <Pelmo/OGLNewAgeRendererElements.h>
#include <Pelmo/OGLNewAgeRendererPool.h>
#include <Pelmo/Renderer.h>
#include <Pelmo/ScreenOverlays.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>
#include <glm/mat4x4.hpp>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace Pelmo {

// Draws through SDL2, GLEW and an OpenGL 4.2 core context. Every call must come from the thread that opened the
// window. Static objects of one mesh and a single-colour texture are drawn many at once by a second program,
// with the same pixels; everything else (animated, boned, overlap and multi-mesh objects) one by one.
// A frame that would show what the window already shows is neither drawn nor swapped, unless frames are kept
// for screenshots: an idle window costs next to nothing.
class OGLNewAgeRenderer : public Renderer {
public:
    OGLNewAgeRenderer() = default;
    ~OGLNewAgeRenderer() override;
    OGLNewAgeRenderer(const OGLNewAgeRenderer&) = delete;
    OGLNewAgeRenderer& operator=(const OGLNewAgeRenderer&) = delete;

    void preInitialize() override;
    // Writes the desktop size of display 0 into the parameters.
    void fillParams(std::shared_ptr<IOSystemParams> params) override;
    SDL_Window* initializeWindow(std::shared_ptr<IOSystemParams> params) override;

    void addObject(std::shared_ptr<PelmoObject> object) override;
    void removeObject(std::shared_ptr<PelmoObject> object) override;
    void render() override;
    void stop() override;
    // The frame last drawn by render while frames are kept (black before the first), top row first.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() override;
    // Frames are kept from the start; a program that never asks for screenshots turns it off and saves the
    // read-back. Only the batched path shades: a box's top at 100 %, its sides facing -x (towards the starting
    // camera), +z, +x and -z at 90, 80, 75 and 70 %, its bottom at 55 %, by the way each faces in the scene.
    void useSettings(const RenderSettings& settings) override;
    // Screenshots compare frames as drawn, each pixel's first sample, which differ from the screen at edges;
    // a picture of the window wants the resolved frame the screen shows.
    void keepNextFrameAsShown() override;
    void drawCubeEdges(bool drawn) override;
    void showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y) override;
    void hideOverlay(const std::string& identifier) override;
    // Drawn at the start of the first layer, before its objects.
    void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                      const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces) override;

    void renderObject(std::shared_ptr<PelmoObject> object);
    // Frames drawn and swapped so far.
    std::size_t framesShown() const { return shownFrames; }
    void cleanObjectCache(std::shared_ptr<PelmoObject> object);

    // Compiles and links the two GLSL texts and returns the program.
    static std::uint32_t common_get_shader_program(const char* vertexSource, const char* fragmentSource);

    SDL_GLContext context = nullptr;
    std::uint32_t shaderProgram = 0;
    std::uint32_t instancedShaderProgram = 0;
    // Off, every object is drawn one by one by the first program.
    bool batchStaticObjects = true;
    // Never destroyed: it lives as long as the process.
    SDL_Window* window = nullptr;
    // Drawn in ascending order, each over the previous ones; objects in insertion order.
    std::map<int, std::vector<std::shared_ptr<PelmoObject>>> layers;
    // One entry per mesh, however many objects share the mesh.
    std::map<std::shared_ptr<PelmoMesh>, std::shared_ptr<OGLNewAgeRendererElements>> elementsForMesh;
    // Textures and buffers shared by content; it outlives every element.
    std::shared_ptr<OGLNewAgeRendererPool> pool = std::make_shared<OGLNewAgeRendererPool>();
    std::shared_ptr<IOSystemParams> params;
    // Batches by layer and shared buffers; a batch that took no object in a frame is dropped after it.
    std::map<std::pair<int, const OGLNewAgeRendererPool::Geometry*>, std::unique_ptr<OGLNewAgeRendererBatch>> batches;

private:
    // A layer's start (its depth is cleared), a batch, or an object drawn one by one.
    using DrawStep = std::variant<std::monostate, OGLNewAgeRendererBatch*, std::shared_ptr<PelmoObject>>;
    struct DrawPlan {
        std::vector<DrawStep> steps;
        // Taking its batch, an object's texture was uploaded anew.
        bool texturesChanged = false;
    };
    // What a frame is drawn from: two frames of equal sources and no change inside a batch, a texture, an
    // animation or the overlays show the same pixels.
    struct FrameSource {
        struct Draw {
            const void* drawn = nullptr;
            glm::mat4 matrix {};
            float brightness = 0;
            bool overlap = false;
            bool operator==(const Draw&) const = default;
        };
        glm::mat4 view {};
        int width = 0;
        int height = 0;
        bool shaded = false;
        bool edges = false;
        std::vector<Draw> draws;
        bool operator==(const FrameSource&) const = default;
    };

    // Fills the batches with this frame's objects and lists the draws in order.
    DrawPlan planDraws();
    // Whether the frame differs from the one last shown; it becomes the one last shown.
    bool frameWouldDiffer(const DrawPlan& plan, const glm::mat4& viewMatrix);
    // Window events (exposed, resized, shown again) may have lost what the window showed.
    static int noteWindowEvent(void* renderer, SDL_Event* event);

    void enableDebugOutput();
    void lookUpShaderLocations();
    // A resizable window's parameters take its drawable size in pixels; whether it changed.
    bool followDrawableSize();
    // The projection of the parameters' aspect, into every program.
    void useProjection();
    // The frame and its copy follow the parameters' size as it is when a frame is drawn.
    void sizeFrames();
    // Into the window's back buffer, kept for a screenshot as asked.
    void showFrame();
    void keepWindowFrame();

    // The batch that takes the object this frame, with the colour of its texture, or null when it is drawn one
    // by one. Uploading a waiting texture to find its colour sets textureFilled.
    OGLNewAgeRendererBatch* batchFor(const std::shared_ptr<PelmoObject>& object, int layer,
                                     const std::array<std::uint8_t, 4>*& colour, bool& textureFilled);
    void drawBatch(OGLNewAgeRendererBatch& batch, const glm::mat4& viewMatrix);
    // Buffers are freed with their last element, not a frame later.
    void dropBatchesHoldingAlone(std::shared_ptr<OGLNewAgeRendererPool::Geometry>& geometry);

    OGLNewAgeRendererBatch::Locations instancedLocations;
    int instancedViewMatrix = -1;
    int instancedShadeSides = -1;
    RenderSettings settings;
    bool drawsCubeEdges = false;

    // The objects that use each mesh: its elements go with the last of them.
    std::unordered_map<const PelmoMesh*, std::unordered_set<const PelmoObject*>> meshUsers;
    // How many times each object added stands in the layers, so that an object that stands there once is
    // looked for from the back, where the newest stand.
    std::unordered_map<const PelmoObject*, std::size_t> layerEntries;

    std::unique_ptr<MultisampledFrame> frame;
    // A copy of the frame last drawn, read before the swap.
    std::uint32_t framePixelBuffer = 0;
    bool keepsNextFrameAsShown = false;
    // Made with the first overlay.
    std::unique_ptr<ScreenOverlays> overlays;
    // Made with the first group of box faces.
    std::unique_ptr<BoxFaceGroups> boxFaceGroups;
    glm::mat4 projection {};

    FrameSource shownSource;
    // Set by SDL's event watch, which runs wherever events are pumped. Nothing is shown before the first frame.
    std::atomic<bool> windowContentsLost { true };
    std::size_t shownFrames = 0;

    // Looked up once after linking; the program never changes.
    struct ShaderLocations {
        int vertex = -1;
        int uvIn = -1;
        int boneInfo[4] = { -1, -1, -1, -1 };
        int projectionMatrix = -1;
        int viewMatrix = -1;
        int modelMatrix = -1;
        int bonesMatrices = -1;
        int texture = -1;
        int brightness = -1;
    };
    ShaderLocations locations;
};

} // namespace Pelmo

// GL debug output: every message except those of type GL_DEBUG_TYPE_OTHER goes to standard output.
void Pelmo_openGLDebugCallback(unsigned int source, unsigned int type, unsigned int id, unsigned int severity,
                               int length, const char* message, const void* userParam);
