#include <VoxmereConvert/ScenePicture.h>

#include <Voxmere/CubeBuilder.h>
#include <Voxmere/ImageFiles.h>

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystemRenderer.h>

#include <Pelmo/RenderSettings.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>

#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCommonTraits/IOSystemParams.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_hints.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace VoxmereConvert {

namespace {

    using VostrelCore::Utils::throwRuntimeException;

    // The renderer looks through 45 radians taken as the field of view, whose half has this tangent; the box
    // is fitted within the smaller, vertical half-angle.
    constexpr double halfFieldOfViewTangent = 0.55776;
    // The scene is shrunk to this radius, well inside the renderer's far plane, and the camera stands off it.
    constexpr double sceneRadius = 10;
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

    std::shared_ptr<IOSystemParams> windowParams()
    {
        auto params = std::make_shared<IOSystemParams>();
        params->title = std::make_shared<std::string>("voxmere-convert");
        params->width = ScenePicture::width;
        params->height = ScenePicture::height;
        params->windowed = true;
        return params;
    }

    // Every cube shrunk about the box's centre to fit sceneRadius; the camera looks at the centre.
    void addCubes(const VoxmereScene::Scene& scene, DrovikObjectsContext& context)
    {
        const auto bounds = scene.bounds();
        if (!bounds) {
            return;
        }
        const double sizeX = bounds->highest.x - bounds->lowest.x + 1.0;
        const double sizeY = bounds->highest.y - bounds->lowest.y + 1.0;
        const double sizeZ = bounds->highest.z - bounds->lowest.z + 1.0;
        const double radius = std::sqrt(sizeX * sizeX + sizeY * sizeY + sizeZ * sizeZ) / 2;
        const double scale = sceneRadius / radius;
        const double centreX = bounds->lowest.x + sizeX / 2;
        const double centreY = bounds->lowest.y + sizeY / 2;
        const double centreZ = bounds->lowest.z + sizeZ / 2;
        for (const auto& cube : scene.cubes()) {
            auto object = std::make_shared<Voxmere::CubeBuilder>()->makeCube(
                cube.cell.x, cube.cell.y, cube.cell.z, cube.color.red, cube.color.green, cube.color.blue);
            auto position = DrovikUtils::getObjectPosition(object);
            position->x = static_cast<float>((cube.cell.x - centreX) * scale);
            position->y = static_cast<float>((cube.cell.y - centreY) * scale);
            position->z = static_cast<float>((cube.cell.z - centreZ) * scale);
            auto size = DrovikUtils::getObjectScale(object);
            size->x = size->y = size->z = static_cast<float>(scale);
            context.addObject(object);
        }
    }

    // Above the corner of greatest x, y and z, looking down the diagonal at the centre.
    void addCamera(DrovikObjectsContext& context)
    {
        const double distance = sceneRadius * margin / std::sin(std::atan(halfFieldOfViewTangent));
        const auto along = static_cast<float>(distance / std::sqrt(3.0));
        auto camera = VostrelEngine::GameToolkit::Factory::makeObject(std::make_shared<std::string>("camera"),
                                                                      std::make_shared<std::string>("camera"), 0, 0, 0,
                                                                      1, 1, 1, 0, 0, 0)
                          .sharedPointer();
        auto position = DrovikUtils::getObjectPosition(camera);
        position->x = position->y = position->z = along;
        // Degrees: turned from looking along -z to the diagonal, and tipped down by its slope.
        auto rotation = DrovikUtils::getObjectRotation(camera);
        rotation->x = 45;
        rotation->y = static_cast<float>(std::atan(1 / std::sqrt(2.0)) * 180 / M_PI);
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
            Voxmere::ImageFiles::savePNG(std::move(image), scratch);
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

void ScenePicture::write(const VoxmereScene::Scene& scene, const std::filesystem::path& path)
{
    requireDisplay();
    std::shared_ptr<VostrelEngine::CommonTraits::Image> frame;
    {
        QuietStandardOutput quiet;
        auto ioSystem = std::make_shared<DrovikIOPelmoSystem>();
        ioSystem->preInitialize();
        ioSystem->initialize(windowParams());
        // As the editor draws them: the sides of a cube apart by the light they get.
        Pelmo::RenderSettings settings;
        settings.shadesFaces = true;
        ioSystem->systemRenderer->pelmoController->useSettings(settings);
        auto context = std::make_shared<DrovikObjectsContext>();
        context->subscribe(ioSystem);
        addCamera(*context);
        addCubes(scene, *context);
        ioSystem->systemRenderer->keepNextFrameAsShown();
        ioSystem->renderer->render(nullptr);
        frame = ioSystem->takeScreenshot();
        // The IO system and its renderer hold each other; the window stays until the process ends.
        ioSystem->systemRenderer->ioSystem.reset();
    }
    if (!frame || frame->getWidth() != width || frame->getHeight() != height) {
        throwRuntimeException("the window gave no frame of " + std::to_string(width) + " by " + std::to_string(height)
                              + " pixels");
    }
    VoxmereStorage::writeFileAtomically(path, pngBytes(std::move(frame)));
}

} // namespace VoxmereConvert
