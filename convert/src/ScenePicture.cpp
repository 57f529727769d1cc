#include <VoxmereConvert/ScenePicture.h>

#include <Voxmere/ChunkMeshes.h>
#include <Voxmere/Factory.h>

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystemRenderer.h>

#include <Pelmo/PelmoController.h>
#include <Pelmo/RenderSettings.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>

#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCommonTraits/IOSystemParams.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_hints.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace VoxmereConvert {

namespace {

    using VostrelCore::Utils::throwRuntimeException;

    // The renderer looks through 45 radians taken as the field of view, whose vertical half has this tangent; the
    // scene is fitted within the smaller half-angle.
    constexpr double halfFieldOfViewTangent = 0.55776;
    // The scene is shrunk to at most this radius about its centre, well inside the renderer's far plane, and the
    // camera stands off it.
    constexpr double sceneRadius = 10;
    constexpr double farthest = 150;
    constexpr double margin = 1.1;

    // Without an X display SDL would fall back to drawing offscreen or nowhere; a picture needs the real one.
    void requireDisplay()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // A picture makes no sound.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throwRuntimeException("No display: set DISPLAY to an X display (for example one made by Xvfb)");
        }
        // The window's own set-up starts video again, after its context settings.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::shared_ptr<IOSystemParams> windowParams(const ScenePicture::Options& options)
    {
        auto params = std::make_shared<IOSystemParams>();
        params->title = std::make_shared<std::string>("voxmere-convert");
        params->width = options.width;
        params->height = options.height;
        params->windowed = true;
        return params;
    }

    // The camera's turn in degrees, as the renderer's camera reads it: from looking along -z, and tipped down.
    struct Turn {
        double across;
        double down;
    };

    Turn turnOf(ScenePicture::View view)
    {
        switch (view) {
        case ScenePicture::View::front:
            return { -90, 0 };
        case ScenePicture::View::back:
            return { 90, 0 };
        case ScenePicture::View::left:
            return { 180, 0 };
        case ScenePicture::View::right:
            return { 0, 0 };
        case ScenePicture::View::top:
            // Straight down would leave the camera no way to tell up on the screen.
            return { -90, 89.99 };
        case ScenePicture::View::iso:
            break;
        }
        return { 45, std::atan(1 / std::sqrt(2.0)) * 180 / M_PI };
    }

    // Every face of the scene as the editor's chunk meshes make them, corners shaded unless turned off.
    void showCubes(const VoxmereScene::Scene& scene, DrovikRenderer& renderer, bool shadesCorners)
    {
        Voxmere::ChunkMeshes meshes;
        meshes.shadeCorners(shadesCorners);
        meshes.sceneWasReplaced(scene);
        meshes.show(scene, renderer);
    }

    // The camera looks at the centre of the scene's box, far enough off to see a ball round the box whole, the
    // world shrunk so that the ball stays within the renderer's depth.
    void placeCamera(const VoxmereScene::Scene& scene, const ScenePicture::Options& options,
                     DrovikObjectsContext& context, PelmoController& graphics)
    {
        const auto bounds = scene.bounds();
        double radius = 1;
        std::array<float, 3> centre {};
        if (bounds) {
            const double sizeX = bounds->highest.x - bounds->lowest.x + 1.0;
            const double sizeY = bounds->highest.y - bounds->lowest.y + 1.0;
            const double sizeZ = bounds->highest.z - bounds->lowest.z + 1.0;
            radius = std::sqrt(sizeX * sizeX + sizeY * sizeY + sizeZ * sizeZ) / 2;
            centre
                = { static_cast<float>(bounds->lowest.x + sizeX / 2), static_cast<float>(bounds->lowest.y + sizeY / 2),
                    static_cast<float>(bounds->lowest.z + sizeZ / 2) };
        }
        const double aspect = static_cast<double>(options.width) / options.height;
        const double tangent = halfFieldOfViewTangent * std::min(1.0, aspect);
        // For a ball of radius 1, then grown to the shrunk scene's radius.
        const double unitDistance = margin / std::sin(std::atan(tangent));
        const double shrunkRadius = std::min(sceneRadius, farthest / (unitDistance + 1));
        graphics.seeWorldShrunk(static_cast<float>(shrunkRadius / radius), centre);

        const Turn turn = turnOf(options.view);
        auto camera = VostrelEngine::GameToolkit::Factory::makeObject(std::make_shared<std::string>("camera"),
                                                                      std::make_shared<std::string>("camera"), 0, 0, 0,
                                                                      1, 1, 1, 0, 0, 0)
                          .sharedPointer();
        auto rotation = DrovikUtils::getObjectRotation(camera);
        rotation->x = static_cast<float>(turn.across);
        rotation->y = static_cast<float>(turn.down);
        // Back along the direction the camera's turn gives, as the renderer's camera works it out.
        const double across = (-90 - turn.across) * M_PI / 180;
        const double down = -turn.down * M_PI / 180;
        const double distance = unitDistance * shrunkRadius;
        auto position = DrovikUtils::getObjectPosition(camera);
        position->x = static_cast<float>(-distance * std::cos(across) * std::cos(down));
        position->y = static_cast<float>(-distance * std::sin(down));
        position->z = static_cast<float>(-distance * std::sin(across) * std::cos(down));
        context.addObject(camera);
    }

    std::string pngBytes(std::shared_ptr<VostrelEngine::CommonTraits::Image> image)
    {
        std::string scratch = (std::filesystem::temp_directory_path() / "voxmere-convert-XXXXXX").string();
        const int descriptor = mkstemp(scratch.data());
        if (descriptor < 0) {
            throwRuntimeException("cannot make a scratch file for the picture");
        }
        close(descriptor);
        try {
            Voxmere::Factory::savePNG(std::move(image), scratch);
        } catch (...) {
            std::remove(scratch.c_str());
            throw;
        }
        std::ifstream file(scratch, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::remove(scratch.c_str());
        return bytes;
    }

    // The graphics stack reports every object it takes on standard output, which is the converter's own.
    class QuietStandardOutput {
    public:
        QuietStandardOutput()
            : kept(std::cout.rdbuf(nullptr))
        {
        }
        ~QuietStandardOutput()
        {
            std::cout.rdbuf(kept);
            std::cout.clear();
        }
        QuietStandardOutput(const QuietStandardOutput&) = delete;
        QuietStandardOutput& operator=(const QuietStandardOutput&) = delete;

    private:
        std::streambuf* kept;
    };

} // namespace

std::optional<ScenePicture::View> ScenePicture::viewNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, View> names[] = {
        { "front", View::front }, { "back", View::back }, { "left", View::left },
        { "right", View::right }, { "top", View::top },   { "iso", View::iso },
    };
    for (const auto& [named, view] : names) {
        if (name == named) {
            return view;
        }
    }
    return std::nullopt;
}

bool ScenePicture::readSize(std::string_view text, Options& options)
{
    const auto readSide = [](std::string_view digits, int& side) {
        if (digits.empty() || digits.size() > 4 || digits.front() == '0') {
            return false;
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
        return error == std::errc() && end == digits.data() + digits.size() && side >= smallestSide
               && side <= largestSide;
    };
    const std::size_t by = text.find('x');
    int width = 0;
    int height = 0;
    if (by == std::string_view::npos || !readSide(text.substr(0, by), width)
        || !readSide(text.substr(by + 1), height)) {
        return false;
    }
    options.width = width;
    options.height = height;
    return true;
}

void ScenePicture::write(const VoxmereScene::Scene& scene, const std::filesystem::path& path, const Options& options)
{
    requireDisplay();
    const char* cornerShading = std::getenv("VOXMERE_AO");
    std::shared_ptr<VostrelEngine::CommonTraits::Image> frame;
    {
        QuietStandardOutput quiet;
        auto ioSystem = std::make_shared<DrovikIOPelmoSystem>();
        ioSystem->preInitialize();
        ioSystem->initialize(windowParams(options));
        // As the editor draws them: the sides of a cube apart by the light they get, and the corners between cubes
        // darkened.
        Pelmo::RenderSettings settings;
        settings.shadesFaces = true;
        settings.shadesCorners = !(cornerShading && std::string_view(cornerShading) == "off");
        auto& graphics = *ioSystem->systemRenderer->pelmoController;
        graphics.useSettings(settings);
        auto context = std::make_shared<DrovikObjectsContext>();
        context->subscribe(ioSystem);
        placeCamera(scene, options, *context, graphics);
        showCubes(scene, *ioSystem->renderer, settings.shadesCorners);
        ioSystem->systemRenderer->keepNextFrameAsShown();
        ioSystem->renderer->render(nullptr);
        frame = ioSystem->takeScreenshot();
        // The IO system and its renderer hold each other; the window stays until the process ends.
        ioSystem->systemRenderer->ioSystem.reset();
    }
    if (!frame || frame->getWidth() != options.width || frame->getHeight() != options.height) {
        throwRuntimeException("the window gave no frame of " + std::to_string(options.width) + " by "
                              + std::to_string(options.height) + " pixels");
    }
    VoxmereStorage::writeFileAtomically(path, pngBytes(std::move(frame)));
}

} // namespace VoxmereConvert
