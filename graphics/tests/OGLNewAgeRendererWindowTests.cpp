#include "RendererTestSupport.h"

#include <Pelmo/ShaderTexts.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/WindowSize.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <fstream>
#include <sstream>

using namespace PelmoTests;
using testing::HasSubstr;
using VostrelEngine::CommonTraits::BoxFace;
using VoxmereTesting::messageOf;
using VoxmereTesting::windowSize;

namespace {

std::string readFile(const std::string& name)
{
    // Binary mode keeps line endings as they are, which a byte for byte comparison needs. A file
    // that cannot be opened gives an empty string, so the comparison fails rather than the read.
    std::ifstream file(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(OGLNewAgeRendererParamsTest, RefusesMissingParamsOrTitle)
{
    // No preInitialize here: the parameter checks have to come before anything that needs SDL to
    // be started.
    Pelmo::OGLNewAgeRenderer renderer;
    EXPECT_EQ(messageOf([&] { renderer.initializeWindow(nullptr); }), "Can't initialize renderer - params is null");

    auto untitled = makeParams(1024, 576);
    untitled->title.reset();
    EXPECT_EQ(messageOf([&] { renderer.initializeWindow(untitled); }),
              "Can't initialize renderer - title is null in params");
    // The params are stored before the title is checked, so they stay set after the failure, while
    // no window has been created.
    EXPECT_EQ(renderer.params, untitled);
    EXPECT_EQ(renderer.window, nullptr);
}

TEST(OGLNewAgeRendererParamsTest, FillParamsWritesTheDesktopSizeOnly)
{
    Pelmo::OGLNewAgeRenderer renderer;
    // SDL can report the desktop size only once its video part is started, so this comes before
    // fillParams.
    renderer.preInitialize();
    // A size of 3 by 4 is unlike any desktop, so a size left unwritten would show. Title and
    // windowed flag must come through unchanged.
    auto params = makeParams(3, 4, true);
    renderer.fillParams(params);

    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    EXPECT_GT(desktop.w, 0);
    EXPECT_EQ(params->width, desktop.w);
    EXPECT_EQ(params->height, desktop.h);
    EXPECT_EQ(*params->title, "PelmoTests");
    EXPECT_TRUE(params->windowed);
}

TEST_F(OpenRendererTest, OpensAWindowedGL42CoreWindowOfTheParamsSize)
{
    ASSERT_NE(renderer->window, nullptr);
    EXPECT_EQ(windowSize(renderer->window), std::make_pair(1024, 576));
    Uint32 flags = SDL_GetWindowFlags(renderer->window);
    EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
    // The desktop full-screen flag contains this bit too, so the check rules out both kinds of
    // full screen.
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
    EXPECT_STREQ(SDL_GetWindowTitle(renderer->window), "PelmoTests");

    ASSERT_NE(renderer->context, nullptr);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), renderer->context);
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Puts the version in one number, so 4.2 gives 42 and 4.6 gives 46. A driver may hand out a
    // newer version than the one asked for, hence at least and not equal.
    EXPECT_GE(major * 10 + minor, 42);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
}

TEST_F(OpenRendererTest, SetsTheFixedGLState)
{
    for (GLenum capability :
         { GL_MULTISAMPLE, GL_CULL_FACE, GL_DEPTH_TEST, GL_DEBUG_OUTPUT, GL_DEBUG_OUTPUT_SYNCHRONOUS }) {
        EXPECT_TRUE(glIsEnabled(capability)) << std::hex << capability;
    }
    GLint value = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &value);
    EXPECT_EQ(value, GL_BACK);
    glGetIntegerv(GL_FRONT_FACE, &value);
    EXPECT_EQ(value, GL_CCW);
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LESS);

    // Starts at values the renderer would not set, so a query that writes nothing cannot pass for
    // black.
    GLfloat clearColor[4] = { -1, -1, -1, -1 };
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    EXPECT_EQ(clearColor[0], 0);
    EXPECT_EQ(clearColor[1], 0);
    EXPECT_EQ(clearColor[2], 0);
    EXPECT_EQ(clearColor[3], 1);

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 576);

    ASSERT_NE(renderer->shaderProgram, 0u);
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    EXPECT_EQ(static_cast<GLuint>(value), renderer->shaderProgram);
    // GL keeps an error until it is read, so this also covers errors left behind by the window's
    // set-up.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct ProjectionCase {
    int width;
    int height;
    // Depends on the aspect: the value of element 5 times height over width. For 1024 by 576 that
    // is 1.7925910 * 0.5625 = 1.00833, for 800 by 600 it is 1.7925910 * 0.75 = 1.34444.
    float element00;
};

// GoogleTest finds this overload through the type's namespace and prints the size in its messages
// instead of raw bytes.
void PrintTo(const ProjectionCase& param, std::ostream* stream) { *stream << param.width << " by " << param.height; }

class ProjectionTest : public testing::TestWithParam<ProjectionCase> { };

// Opens a renderer per case, because the projection is loaded for the size given to
// initializeWindow.
TEST_P(ProjectionTest, LoadsThePerspectiveOfTheParamsAspect)
{
    Pelmo::OGLNewAgeRenderer renderer;
    renderer.preInitialize();
    renderer.initializeWindow(makeParams(GetParam().width, GetParam().height));

    GLfloat projection[16];
    glGetUniformfv(renderer.shaderProgram, glGetUniformLocation(renderer.shaderProgram, "projectionMatrix"),
                   projection);
    // Column-major: element (column, row) is at 4 * column + row.
    for (int index = 0; index < 16; index++) {
        // In the usual OpenGL perspective formula, elements 10 and 14 agree with a near plane at
        // 0.001 and a far plane at 200: -(200.001 / 199.999) is -1.00001 and -(0.4 / 199.999) is
        // -0.00200001. Element 11 is -1 so that the distance in front of the camera becomes the
        // divisor w.
        switch (index) {
        case 0:
            EXPECT_NEAR(projection[index], GetParam().element00, 1e-6);
            break;
        case 5:
            EXPECT_NEAR(projection[index], 1.7925910, 1e-6);
            break;
        case 10:
            EXPECT_NEAR(projection[index], -1.0000100, 1e-7);
            break;
        case 11:
            EXPECT_EQ(projection[index], -1);
            break;
        case 14:
            EXPECT_NEAR(projection[index], -0.0020000101, 1e-9);
            break;
        default:
            EXPECT_EQ(projection[index], 0) << index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProjectionTest,
                         testing::Values(ProjectionCase { 1024, 576, 1.0083325f },
                                         ProjectionCase { 800, 600, 1.3444433f }));

TEST(OGLNewAgeRendererFullScreenTest, NotWindowedOpensADesktopFullScreenWindowWithTheParamsViewport)
{
    Pelmo::OGLNewAgeRenderer renderer;
    renderer.preInitialize();
    renderer.initializeWindow(makeParams(640, 480, false));

    // The desktop flag is made of two bits, so the masked value is compared with the whole flag.
    // Testing for non-zero would also accept plain full screen.
    EXPECT_EQ(SDL_GetWindowFlags(renderer.window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport follows the params even though the window takes the size of the desktop.
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
}

TEST(ShaderTextsTest, AreTheProgramTextsByteForByte)
{
    EXPECT_EQ(Pelmo::vertexShaderText, readFile("vertex.glsl"));
    EXPECT_EQ(Pelmo::fragmentShaderText, readFile("fragment.glsl"));
}

TEST(ShaderTextsTest, HaveTheirLineCountsAndSpacing)
{
    // A final newline adds no empty line here, because getline stops at the end of the text. The
    // counts alone would not notice a missing one, so the last character is checked separately.
    auto lines = [](const std::string& text) {
        std::vector<std::string> result;
        std::stringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            result.push_back(line);
        }
        return result;
    };
    std::string vertexText = Pelmo::vertexShaderText;
    std::string fragmentText = Pelmo::fragmentShaderText;
    auto vertex = lines(vertexText);
    auto fragment = lines(fragmentText);
    ASSERT_EQ(vertex.size(), 30u);
    ASSERT_EQ(fragment.size(), 17u);
    EXPECT_EQ(vertexText.back(), '\n');
    EXPECT_EQ(fragmentText.back(), '\n');
    // The uneven spacing, two blanks after the equals sign and none after the plus, is part of the
    // text and must survive reformatting.
    EXPECT_THAT(vertex[26], testing::StartsWith("vec4 animatedVertex =  bone0matrix"));
    EXPECT_THAT(vertex[26], HasSubstr("bone0weight +bone1matrix"));
    EXPECT_THAT(vertex[27], testing::StartsWith("   gl_Position"));
    EXPECT_EQ(vertex[28], "   uvOut = uvIn;");
    EXPECT_EQ(fragment[14], "\tdiscard;");
    EXPECT_EQ(fragment[16], "   gl_FragColor = color;}");
}

// One pair of shader sources that must fail, with the header printed ahead of the driver's log and
// the message of the exception raised afterwards.
struct BrokenProgramCase {
    const char* name;
    const char* vertexSource;
    const char* fragmentSource;
    const char* printedHeader;
    const char* error;
};

void PrintTo(const BrokenProgramCase& param, std::ostream* stream) { *stream << param.name; }

// Takes the open renderer for its current GL context, without which no shader can be compiled.
class BrokenProgramTest : public OpenRendererTest, public testing::WithParamInterface<BrokenProgramCase> { };

TEST_P(BrokenProgramTest, PrintsTheLogAndRaises)
{
    const BrokenProgramCase& broken = GetParam();
    testing::internal::CaptureStdout();
    // messageOf turns the exception into text, so the capture can be closed and read after the
    // failure.
    std::string error = messageOf(
        [&] { Pelmo::OGLNewAgeRenderer::common_get_shader_program(broken.vertexSource, broken.fragmentSource); });
    std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(error, broken.error);
    // The driver may report the failure through the debug output first.
    auto header = printed.find(broken.printedHeader);
    ASSERT_NE(header, std::string::npos) << printed;
    std::string log = printed.substr(header + std::string(broken.printedHeader).size());
    // More than one character means that the log holds something besides its closing newline. Its
    // wording is the driver's and is not compared.
    EXPECT_GT(log.size(), 1u);
    EXPECT_EQ(log.back(), '\n');
}

// Compiles on its own, but reads a varying that the vertex shader does not write, so the failure
// comes at the link step.
const char* const kUndeclaredVaryingFragment = "#version 100\n"
                                               "precision mediump float;\n"
                                               "varying vec3 neverWritten;\n"
                                               "void main() { gl_FragColor = vec4(neverWritten, 1.0); }\n";

// Each case breaks one stage and pairs it with the renderer's own text for the other, so the
// header shows which step failed. The name becomes part of the test name and must be letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stages, BrokenProgramTest,
    testing::Values(BrokenProgramCase { "Vertex", "#version 100\nvoid main() { gl_Position = undeclared; }\n",
                                        Pelmo::fragmentShaderText, "ERROR::SHADER::VERTEX::COMPILATION_FAILED\n\n",
                                        "Can't compile shader program" },
                    BrokenProgramCase {
                        "Fragment", Pelmo::vertexShaderText, "#version 100\nvoid main() { gl_FragColor = 1; }\n",
                        "ERROR::SHADER::FRAGMENT::COMPILATION_FAILED\n\n", "Can't compile shader program" },
                    BrokenProgramCase { "Link", Pelmo::vertexShaderText, kUndeclaredVaryingFragment,
                                        "ERROR::SHADER::PROGRAM::LINKING_FAILED\n", "Can't link shader program" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DebugCallbackTest, PrintsEveryTypeButOther)
{
    testing::internal::CaptureStdout();
    // Called directly, without a window, as the callback only filters by type and prints.
    Pelmo_openGLDebugCallback(GL_DEBUG_SOURCE_API, GL_DEBUG_TYPE_OTHER, 1, GL_DEBUG_SEVERITY_LOW, 5, "quiet", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    Pelmo_openGLDebugCallback(GL_DEBUG_SOURCE_API, GL_DEBUG_TYPE_ERROR, 1, GL_DEBUG_SEVERITY_HIGH, 4, "loud", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OpenGL: loud\n");
}

TEST_F(OpenRendererTest, RoutesGLDebugMessagesToTheCallbackSynchronously)
{
    testing::internal::CaptureStdout();
    // A length of -1 tells GL that the text ends at its null character. Both messages have the
    // same severity, so it is the type that decides which one is printed.
    glDebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_MARKER, 7, GL_DEBUG_SEVERITY_NOTIFICATION, -1,
                         "marker from the test");
    glDebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_OTHER, 8, GL_DEBUG_SEVERITY_NOTIFICATION, -1,
                         "other from the test");
    // Synchronous debug output runs the callback before the insert call returns. Otherwise the
    // text could arrive after the capture has ended.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OpenGL: marker from the test\n");
}

TEST_F(OpenRendererTest, StopReleasesNothing)
{
    renderer->stop();
    // The context stays current after stop, which the glIsProgram query below also relies on.
    EXPECT_EQ(SDL_GL_GetCurrentContext(), renderer->context);
    EXPECT_TRUE(glIsProgram(renderer->shaderProgram));
}

} // namespace

namespace {

// The frame drawn after the window is made 640 by 480, and how far the square face whose corner lies on the view's
// axis, at the frame's centre, reaches left and down from it.
struct FrameAfterResize {
    std::pair<int, int> size;
    int across = 0;
    int down = 0;
};

FrameAfterResize frameAfterResize(bool resizable)
{
    auto renderer = std::make_shared<Pelmo::OGLNewAgeRenderer>();
    renderer->preInitialize();
    auto params = makeParams(1024, 576);
    params->resizable = resizable;
    renderer->initializeWindow(params);
    renderer->showBoxFaces({ 0, 0, 0 }, { { { -1, -1, -5 }, BoxFace::towardsPositiveZ, { 200, 200, 200 } } });
    SDL_SetWindowSize(renderer->window, 640, 480);
    SDL_PumpEvents();
    renderer->render();
    const auto image = renderer->takeScreenshot();
    FrameAfterResize drawn { { image->getWidth(), image->getHeight() } };
    const int centreX = image->getWidth() / 2, centreY = image->getHeight() / 2;
    while (drawn.across < centreX && colorAt(image, centreX - 1 - drawn.across, centreY).red == 200) {
        drawn.across++;
    }
    while (drawn.down < centreY && colorAt(image, centreX - 1, centreY + drawn.down).red == 200) {
        drawn.down++;
    }
    return drawn;
}

// A resizable window's frames take its new size and their projection its new aspect, so a square facing the camera
// stays square.
TEST(OGLNewAgeRendererSizeTest, AResizableWindowsFramesFollowItsSize)
{
    const auto drawn = frameAfterResize(true);
    EXPECT_EQ(drawn.size, std::make_pair(640, 480));
    EXPECT_GT(drawn.across, 10);
    EXPECT_NEAR(drawn.across, drawn.down, 1);
}

// The self-check's and the converter's windows keep the size they opened at, whatever is done to them.
TEST(OGLNewAgeRendererSizeTest, AFixedWindowsFramesKeepTheirSize)
{
    const auto drawn = frameAfterResize(false);
    EXPECT_EQ(drawn.size, std::make_pair(1024, 576));
    EXPECT_GT(drawn.across, 10);
    EXPECT_NEAR(drawn.across, drawn.down, 1);
}

} // namespace
