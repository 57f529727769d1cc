#include <VoxmereConvert/Converter.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

class ConverterTest : public testing::Test {
protected:
    std::string path(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const std::string& bytes) const
    {
        VoxmereTesting::writeFile(folder / name, bytes);
    }
    std::string read(const std::string& name) const { return VoxmereTesting::readFile(folder / name); }
    int run(const std::vector<std::string>& arguments)
    {
        // Emptied before each run, so that a test with several conversions sees only the text of
        // the latest one.
        out.str("");
        errors.str("");
        return VoxmereConvert::Converter(out, errors).run(arguments);
    }
    int convert(const std::string& input, const std::string& output) { return run({ path(input), path(output) }); }

    VoxmereTesting::ScratchFolder scratch;
    // Refers to the path inside scratch, which must therefore be declared first.
    const std::filesystem::path& folder = scratch.path;
    std::ostringstream out;
    std::ostringstream errors;
};

// The first two cubes touch on one face and the third stands far away with a negative coordinate.
// The mesh test's triangle count depends on this layout.
const std::string scene = R"({"cubes": [[0,0,-6,255,255,0],[1,0,-6,255,0,0],[-40,300,7,1,2,3]]})";

TEST_F(ConverterTest, HelpNamesTheFormats)
{
    EXPECT_EQ(run({ "--help" }), 0);
    EXPECT_THAT(out.str(), testing::StartsWith("Usage: voxmere-convert IN OUT\n"));
    for (const char* format : { ".json", ".vox", ".obj", ".glb", ".gltf" }) {
        EXPECT_THAT(out.str(), HasSubstr(format));
    }
    // A single argument that is no option gets the usage text on the error stream, not on the
    // output stream.
    EXPECT_EQ(run({ "one" }), 1);
    EXPECT_THAT(errors.str(), testing::StartsWith("Usage: voxmere-convert IN OUT\n"));
}

TEST_F(ConverterTest, VersionIsTheProjectVersion)
{
    EXPECT_EQ(run({ "--version" }), 0);
    // The build supplies PROJECT_VERSION as a string literal, which joins its neighbours at
    // compile time.
    EXPECT_EQ(out.str(), "voxmere-convert " PROJECT_VERSION "\n");
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(run({ "--version", "out.json" }), 1);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ConverterTest, JsonThroughVoxComesBackTheSame)
{
    write("in.json", scene);

    ASSERT_EQ(convert("in.json", "scene.vox"), 0) << errors.str();
    EXPECT_EQ(out.str(), "Wrote " + path("scene.vox") + ": 3 cubes\n");
    ASSERT_EQ(convert("scene.vox", "back.json"), 0) << errors.str();

    // The entries may come back in another order, so the texts are not compared whole. Equal
    // length and the presence of all three entries together show that nothing was lost or added.
    EXPECT_EQ(read("back.json").size(), scene.size());
    for (const char* entry : { "[0,0,-6,255,255,0]", "[1,0,-6,255,0,0]", "[-40,300,7,1,2,3]" }) {
        EXPECT_THAT(read("back.json"), HasSubstr(entry));
    }
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ConverterTest, MeshesAreWrittenWithTheirCounts)
{
    write("in.json", scene);

    // The capital extension shows that case does not matter in choosing the format.
    ASSERT_EQ(convert("in.json", "scene.OBJ"), 0) << errors.str();
    // Faces between touching cubes are left out: the two neighbours show 5 faces each and the lone
    // cube 6, and 16 faces of two triangles make 32.
    EXPECT_EQ(out.str(), "Wrote " + path("scene.OBJ") + ": 3 cubes, 32 triangles, 3 materials\n");
    EXPECT_THAT(read("scene.OBJ"), HasSubstr("mtllib scene.mtl\n"));
    // The material is named after the colour in hexadecimal: 255,255,0 becomes ffff00.
    EXPECT_THAT(read("scene.mtl"), HasSubstr("newmtl colour_ffff00\n"));
    ASSERT_EQ(convert("in.json", "scene.glb"), 0) << errors.str();
    EXPECT_EQ(read("scene.glb").substr(0, 4), "glTF");
    ASSERT_EQ(convert("in.json", "scene.gltf"), 0) << errors.str();
    // The buffer is embedded in the text as base64, so the .gltf needs no second file.
    EXPECT_THAT(read("scene.gltf"), HasSubstr("data:application/octet-stream;base64,"));
}

TEST_F(ConverterTest, WhatLoadingChangesIsReportedAndTheRestConverted)
{
    // Four entries, of which one survives. The red of 300 wraps to 300 - 256 = 44, the second
    // entry is too short, and the fourth names the same cell as the third and so removes it.
    write("in.json", R"({"cubes": [[1,1,1,300,0,0],[1,2,3],[2,2,2,1,1,1],[2,2,2,1,1,1]]})");

    EXPECT_EQ(convert("in.json", "out.json"), 0);

    const std::string prefix = "voxmere-convert: " + path("in.json") + ": ";
    EXPECT_EQ(errors.str(), prefix + "Cube 0 colour 300,0,0 taken as 44,0,0\n" + prefix
                                + "Cube 1 skipped: it has 3 values, not 6\n" + prefix
                                + "Cube 3 removes the cube at 2,2,2 that another entry placed\n");
    EXPECT_EQ(read("out.json"), R"({"cubes": [[1,1,1,44,0,0]]})");
}

TEST_F(ConverterTest, AFileIsNotWrittenOverItselfWithLessThanItHolds)
{
    // The second entry removes the first, so the scene is empty. Written back, it would wipe out
    // both entries, and the note about the removal is what makes the converter refuse.
    const std::string lossy = R"({"cubes": [[1,1,1,1,1,1],[1,1,1,1,1,1]]})";
    write("in.json", lossy);

    EXPECT_EQ(convert("in.json", "in.json"), 1);
    EXPECT_THAT(errors.str(), testing::EndsWith("voxmere-convert: not writing " + path("in.json")
                                                + " over itself with less than it holds\n"));
    EXPECT_EQ(read("in.json"), lossy);

    write("in.json", scene);
    // Without notes the same path is allowed for input and output, and this text comes back byte
    // for byte.
    EXPECT_EQ(convert("in.json", "in.json"), 0) << errors.str();
    EXPECT_EQ(read("in.json"), scene);
}

TEST_F(ConverterTest, OtherMembersOfASceneTextAreKeptInSceneTextOnly)
{
    write("in.json", R"({"title": "Castle", "cubes": [[1,2,3,4,5,6]]})");

    // Success here also shows that the title raised no note, since a note would have forbidden
    // writing the file over itself. The title is kept beside the scene and written after the
    // cubes.
    ASSERT_EQ(convert("in.json", "in.json"), 0) << errors.str();
    EXPECT_EQ(read("in.json"), R"({"cubes": [[1,2,3,4,5,6]], "title": "Castle"})");
    ASSERT_EQ(convert("in.json", "in.vox"), 0) << errors.str();
    // A .vox file has no place for the title, so it is gone after the way through one.
    ASSERT_EQ(convert("in.vox", "back.json"), 0) << errors.str();
    EXPECT_EQ(read("back.json"), R"({"cubes": [[1,2,3,4,5,6]]})");
}

// A scene text's models go from .json to .json as they were, written over the file itself and to another.
TEST_F(ConverterTest, TheModelsOfASceneTextAreKeptFromJsonToJson)
{
    const std::string models = R"({"cubes": [[1,2,3,4,5,6],[2,2,3,4,5,6]], "models": [{"name": "Body", "shown": )"
                               R"(true, "translation": [0,0,0]}, {"name": "Head", "shown": false, "translation": )"
                               R"([0,4,0]}], "cubeModels": [[1,1],[0,1]], "title": "Figure"})";
    write("figure.json", models);

    ASSERT_EQ(convert("figure.json", "figure.json"), 0) << errors.str();
    EXPECT_EQ(read("figure.json"), models);
    ASSERT_EQ(convert("figure.json", "copy.json"), 0) << errors.str();
    EXPECT_EQ(read("copy.json"), models);
}

TEST_F(ConverterTest, ATextWithTwoCubesKeysIsNotWrittenOverItself)
{
    // Only the last list is read, so the cube of the first would be lost on writing back. The note
    // about the repeated key prevents that.
    const std::string twice = R"({"cubes": [[1,1,1,1,1,1]], "cubes": [[2,2,2,2,2,2]]})";
    write("in.json", twice);

    EXPECT_EQ(convert("in.json", "in.json"), 1);
    EXPECT_THAT(errors.str(), HasSubstr("The key \"cubes\" appears 2 times; only the last one is read\n"));
    EXPECT_EQ(read("in.json"), twice);
}

std::string int32(std::uint32_t value)
{
    return std::string { static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                         static_cast<char>(value >> 24) };
}

std::string chunk(const std::string& id, const std::string& content, const std::string& children = "")
{
    return id + int32(static_cast<std::uint32_t>(content.size())) + int32(static_cast<std::uint32_t>(children.size()))
           + content + children;
}

// A .vox file of one cube's model, with the chunks given after it.
std::string voxOfOneCube(const std::string& more)
{
    return "VOX " + int32(150)
           + chunk("MAIN", "",
                   chunk("SIZE", int32(1) + int32(1) + int32(1)) + chunk("XYZI", int32(1) + std::string("\0\0\0\1", 4))
                       + more);
}

// With a layer chunk, which no .vox this converter writes from a scene holds.
std::string voxWithALayer() { return voxOfOneCube(chunk("LAYR", int32(0) + int32(0) + int32(-1))); }

// The model shown by two shapes, at x 0 and 2.
std::string voxWithAnInstance()
{
    const auto transform = [](std::uint32_t id, std::uint32_t child, const std::string& frame) {
        return chunk("nTRN", int32(id) + int32(0) + int32(child) + int32(-1) + int32(0) + int32(1) + frame);
    };
    const auto shape
        = [](std::uint32_t id) { return chunk("nSHP", int32(id) + int32(0) + int32(1) + int32(0) + int32(0)); };
    return voxOfOneCube(transform(0, 1, int32(0)) + chunk("nGRP", int32(1) + int32(0) + int32(2) + int32(2) + int32(4))
                        + transform(2, 3, int32(0)) + shape(3)
                        + transform(4, 5, int32(1) + int32(2) + "_t" + int32(5) + "2 0 0") + shape(5));
}

TEST_F(ConverterTest, AVoxFileWithWhatTheWriterCannotCarryIsNotWrittenOverItself)
{
    write("figure.vox", voxWithAnInstance());

    EXPECT_EQ(convert("figure.vox", "figure.vox"), 1);
    EXPECT_EQ(errors.str(),
              "voxmere-convert: " + path("figure.vox")
                  + ": 1 models are placed more than once: each place is read as cubes of its own\nvoxmere-convert: "
                    "not writing "
                  + path("figure.vox") + " over itself with less than it holds\n");
    EXPECT_EQ(read("figure.vox"), voxWithAnInstance());
    EXPECT_EQ(convert("figure.vox", "figure.json"), 0);
    EXPECT_EQ(read("figure.json"), R"({"cubes": [[2,0,-1,255,255,255],[0,0,-1,255,255,255]]})");
}

// Layers, materials and the rest that the scene does not edit are written back as they were.
TEST_F(ConverterTest, AVoxFileWithALayerIsWrittenOverItselfAsItWas)
{
    write("figure.vox", voxWithALayer());

    EXPECT_EQ(convert("figure.vox", "figure.vox"), 0);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(read("figure.vox"), voxWithALayer());
    EXPECT_EQ(convert("figure.vox", "figure.json"), 0);
    EXPECT_EQ(read("figure.json"), R"({"cubes": [[0,0,-1,255,255,255]]})");
}

// A picture's options that cannot be read, or that come with an output that is no picture, are refused before
// anything is read or written.
TEST_F(ConverterTest, PictureOptionsOutOfBoundsOrForAnotherFormatAreRefused)
{
    const std::string views = "front, back, left, right, top or iso";
    const std::string sizes = "WIDTHxHEIGHT, each from 16 to 4096 pixels, as 1920x1080";
    const struct {
        std::vector<std::string> options;
        std::string output;
        std::string message;
    } cases[] = {
        { { "--view", "side" }, "out.png", "--view takes " + views + ", not 'side'" },
        { { "--view", "Front" }, "out.png", "--view takes " + views + ", not 'Front'" },
        { { "--view" }, "out.png", "--view needs a value: " + views },
        { { "--size" }, "out.png", "--size needs a value: " + sizes },
        { { "--size", "15x100" }, "out.png", "--size takes " + sizes + ", not '15x100'" },
        { { "--size", "4097x100" }, "out.png", "--size takes " + sizes + ", not '4097x100'" },
        { { "--size", "100x99999" }, "out.png", "--size takes " + sizes + ", not '100x99999'" },
        { { "--size", "1920X1080" }, "out.png", "--size takes " + sizes + ", not '1920X1080'" },
        { { "--size", "1920x" }, "out.png", "--size takes " + sizes + ", not '1920x'" },
        { { "--size", "-20x100" }, "out.png", "--size takes " + sizes + ", not '-20x100'" },
        { { "--size", "+20x100" }, "out.png", "--size takes " + sizes + ", not '+20x100'" },
        { { "--size", "0100x100" }, "out.png", "--size takes " + sizes + ", not '0100x100'" },
        { { "--size", "100x100x2" }, "out.png", "--size takes " + sizes + ", not '100x100x2'" },
        { { "--size", " 100x100" }, "out.png", "--size takes " + sizes + ", not ' 100x100'" },
        { { "--view", "top" },
          "out.vox",
          "--view and --size are for a picture of the scene, not for DIR/out.vox written as MagicaVoxel" },
        { { "--size", "100x100" },
          "out.json",
          "--view and --size are for a picture of the scene, not for DIR/out.json written as Voxmere's scene text" },
        { { "--slices", "--view", "front" },
          "out.png",
          "--view and --size are for a picture of the scene, not for DIR/out.png written as PNG slices" },
    };
    write("in.json", scene);
    for (const auto& test : cases) {
        std::vector<std::string> arguments { path("in.json"), path(test.output) };
        arguments.insert(arguments.end(), test.options.begin(), test.options.end());
        EXPECT_EQ(run(arguments), 1) << test.message;
        std::string message = test.message;
        if (const auto at = message.find("DIR/"); at != std::string::npos) {
            message.replace(at, 4, folder.string() + "/");
        }
        EXPECT_EQ(errors.str(), "voxmere-convert: " + message + "\n");
        EXPECT_FALSE(std::filesystem::exists(folder / test.output)) << test.message;
    }
    // Options do not count as the files: one file and an option is too few.
    EXPECT_EQ(run({ path("in.json"), "--view", "top" }), 1);
    EXPECT_THAT(errors.str(), testing::StartsWith("Usage: voxmere-convert IN OUT\n"));
}

// One refused conversion. No input file is made when inputBytes is empty, and "DIR/" in the
// message stands for the scratch folder, whose path is known only once the test runs.
struct RefusedCase {
    const char* name;
    std::string input;
    std::string inputBytes;
    std::string output;
    std::string message;
};

// GoogleTest finds this through the argument's namespace and prints the case's name when a test
// fails.
void PrintTo(const RefusedCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class ConverterRefusalTest : public ConverterTest, public testing::WithParamInterface<RefusedCase> { };

// A refused conversion says why, exits with 1 and leaves OUT as it was.
TEST_P(ConverterRefusalTest, SaysWhyAndLeavesTheOutputAlone)
{
    const RefusedCase& test = GetParam();
    if (!test.inputBytes.empty()) {
        write(test.input, test.inputBytes);
    }
    // The output exists beforehand, so a refusal that had already truncated or replaced it would
    // show.
    write(test.output, "precious");

    EXPECT_EQ(convert(test.input, test.output), 1);

    std::string message = test.message;
    // The search starts from the beginning after each replacement, so the folder's own path must
    // not contain "DIR/".
    for (std::size_t at; (at = message.find("DIR/")) != std::string::npos;) {
        message.replace(at, 4, folder.string() + "/");
    }
    EXPECT_EQ(errors.str(), "voxmere-convert: " + message + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(read(test.output), "precious");
    // Only the output, and the input if one was written, may be in the folder. A temporary file
    // left behind would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              test.inputBytes.empty() ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ConverterRefusalTest,
    testing::Values(
        RefusedCase { "MissingInput", "none.json", "", "out.vox",
                      "cannot read DIR/none.json: No such file or directory" },
        RefusedCase { "UnknownInputExtension", "in.txt", "x", "out.vox",
                      "the extension of DIR/in.txt names no format: use .json, .vox, .qb, .obj, .glb, .gltf, .stl, "
                      ".ply or .png" },
        RefusedCase { "UnknownOutputExtension", "in.json", scene, "out.bmp",
                      "the extension of DIR/out.bmp names no format: use .json, .vox, .qb, .obj, .glb, .gltf, .stl, "
                      ".ply or .png" },
        RefusedCase { "MeshAsInput", "in.obj", "v 0 0 0", "out.vox",
                      "cannot read DIR/in.obj: .obj, .glb, .gltf, .stl and .ply files are only written" },
        RefusedCase { "TextThatIsNotJson", "in.json", "{\"cubes\": [", "out.vox",
                      "DIR/in.json: [json.exception.parse_error.101] parse error at line 1, column 12: syntax error "
                      "while parsing value - unexpected end of input; expected '[', '{', or a literal" },
        RefusedCase { "EntryThatEndsTheReading", "in.json", R"({"cubes": [[1,1,1,1,1,1],[1,1,1,1,1,"x"]]})", "out.vox",
                      "DIR/in.json: [json.exception.type_error.302] type must be number, but is string" },
        RefusedCase { "CutVoxFile", "in.vox", std::string("VOX \x96\0\0\0MAIN\0\0\0\0", 16), "out.json",
                      "DIR/in.vox: Not a readable .vox file: the file ends early: 4 more bytes needed, 0 left" },
        RefusedCase { "TextThatCannotBeAScene", "in.json", "cubes: []", "out.vox",
                      "cannot read DIR/in.json: it cannot be a scene (it does not start with {)" },
        RefusedCase { "VoxFileOfAnotherKind", "in.vox", "RIFF", "out.json",
                      "cannot read DIR/in.vox: it cannot be a scene (it does not start with \"VOX \")" },
        RefusedCase { "CubesThatAreNoArray", "in.json", R"({"cubes": {"a": [0,0,-6,255,0,0]}})", "out.vox",
                      "DIR/in.json: The scene has no \"cubes\" array" },
        RefusedCase { "ObjNameThatSplitsItsLine", "in.json", scene, "in\nv 1 2 3.obj",
                      "the material library \"in\\nv 1 2 3.mtl\" cannot be named in an OBJ file: its name must not be "
                      "empty, start with a space or hold a control character" }),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    // DIR/ stands for the test's folder.
    std::string errors;
};

void PrintTo(const OptionCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class ConverterOptionTest : public ConverterTest, public testing::WithParamInterface<OptionCase> { };

// An option that does not fit the files, or a depth out of range, is refused before anything is read.
TEST_P(ConverterOptionTest, AnOptionThatDoesNotFitIsRefused)
{
    const OptionCase& test = GetParam();
    write("in.json", scene);
    write("out.stl", "precious");
    std::vector<std::string> arguments;
    for (const std::string& argument : test.arguments) {
        arguments.push_back(argument.find('.') == std::string::npos ? argument : path(argument));
    }

    EXPECT_EQ(run(arguments), 1);

    std::string expected = test.errors;
    for (std::size_t at; (at = expected.find("DIR/")) != std::string::npos;) {
        expected.replace(at, 4, folder.string() + "/");
    }
    EXPECT_EQ(errors.str(), expected);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(read("out.stl"), "precious");
}

const std::string tryHelp = "Usage: voxmere-convert IN OUT\nTry 'voxmere-convert --help' for the formats.\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, ConverterOptionTest,
    testing::Values(OptionCase { "AsciiOfStl",
                                 { "in.json", "out.stl", "--ascii" },
                                 "voxmere-convert: --ascii is for .ply files, not DIR/out.stl\n" },
                    OptionCase { "SlicesOfStl",
                                 { "--slices", "in.json", "out.stl" },
                                 "voxmere-convert: --slices is for .png files, not DIR/out.stl\n" },
                    OptionCase { "DepthOfSceneText",
                                 { "in.json", "out.stl", "--depth", "2" },
                                 "voxmere-convert: --depth is for pictures read as cubes, not DIR/in.json\n" },
                    OptionCase { "NoDepth",
                                 { "in.json", "out.stl", "--depth", "0" },
                                 "voxmere-convert: --depth takes a number of cells from 1 to 256, not 0\n" },
                    OptionCase { "DepthPastTheDeepest",
                                 { "in.json", "out.stl", "--depth", "257" },
                                 "voxmere-convert: --depth takes a number of cells from 1 to 256, not 257\n" },
                    OptionCase { "DepthNotANumber",
                                 { "in.json", "out.stl", "--depth", "2x" },
                                 "voxmere-convert: --depth takes a number of cells from 1 to 256, not 2x\n" },
                    OptionCase { "DepthWithoutItsNumber", { "in.json", "out.stl", "--depth" }, tryHelp },
                    OptionCase { "TwoFormatOptions", { "in.json", "out.stl", "--ascii", "--slices" }, tryHelp },
                    OptionCase { "UnknownOption", { "in.json", "out.stl", "--binary" }, tryHelp }),
    [](const testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

TEST_F(ConverterTest, APictureBecomesCubesAndTheScenesLayersAPicture)
{
    // One pixel of (10, 20, 30), as SDL_image would write it, but made here: 1 by 1, RGB.
    const std::string png(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xe0\x12\x91\x03"
        "\x00\x00\x68\x00\x3d\x54\x08\xa3\xf7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        69);
    write("pixel.png", png);
    EXPECT_EQ(run({ path("pixel.png"), path("pixel.json"), "--depth", "2" }), 0) << errors.str();
    EXPECT_EQ(read("pixel.json"), R"({"cubes": [[0,0,0,10,20,30],[0,0,-1,10,20,30]]})");

    EXPECT_EQ(run({ path("pixel.json"), path("slices.png"), "--slices" }), 0) << errors.str();
    EXPECT_EQ(out.str(), "Wrote " + path("slices.png") + ": 2 cubes, 1 layers of 1 by 2 pixels\n");
    EXPECT_EQ(run({ path("slices.png"), path("back.json") }), 0) << errors.str();
    EXPECT_EQ(read("back.json"), R"({"cubes": [[0,1,0,10,20,30],[0,0,0,10,20,30]]})");
}

} // namespace
