/*
 * Checks the cubes that CubeBuilder makes against a model text stored with the test data, and
 * reads their components, identifiers and texture pixels back through DrovikUtils. The
 * parameterised tests repeat makeCube over several cells and colours; the single tests look at the
 * builder's current modelComponent and at the materials that cubes share. The put methods append
 * to modelComponent, so a cube must have been made or a model assigned before they are called.
 * Materials are shared between cubes of different builders, and a shared one lives as long as some
 * cube of its colour does.
 */
#include <Voxmere/CubeBuilder.h>
#include <VoxmereTesting/ErrorMessage.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Voxmere::CubeBuilder;
using VoxmereTesting::messageOf;

std::string referenceCubeText()
{
    // Binary mode keeps the stored line ends, so the comparison with the model is byte for byte. A
    // file that cannot be opened gives an empty string here, not an error.
    std::ifstream file(TEST_DATA_DIR "/unit-cube.pelmomodel.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Keeps the order in which the object holds its components, so one comparison checks their order,
// number and kind.
std::vector<std::string> componentIdentifiers(const std::shared_ptr<VostrelCore::Object>& object)
{
    std::vector<std::string> identifiers;
    for (int index = 0; index < object->components->size(); index++) {
        identifiers.push_back(*object->components->objectAtIndex(index)->getClassIdentifier());
    }
    return identifiers;
}

struct CubeCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold just
    // letters, digits and underscores.
    std::string name;
    // The cell and the channels as handed to makeCube. The channels are plain ints so that a case
    // can go outside 0 to 255.
    int x, y, z, r, g, b;
    std::string instanceIdentifier;
    // The channels as they end up in the texture.
    Uint8 red, green, blue;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const CubeCase& cube, std::ostream* stream) { *stream << cube.name; }

class CubeBuilderCases : public testing::TestWithParam<CubeCase> { };

TEST_P(CubeBuilderCases, ModelTextIsTheUnitCubeWhateverTheCellAndColour)
{
    const CubeCase& cube = GetParam();
    const std::string reference = referenceCubeText();
    // Stops here when the reference is missing or cut short, so that a bad data file is not taken
    // for a bad model.
    ASSERT_EQ(std::count(reference.begin(), reference.end(), '\n'), 39);

    auto object = CubeBuilder().makeCube(cube.x, cube.y, cube.z, cube.r, cube.g, cube.b);

    // The same text is expected for each case, so neither the cell nor the colour may find its way
    // into the model.
    EXPECT_EQ(*DrovikUtils::getSerializedModel(object)->serializedModel, reference);
}

TEST_P(CubeBuilderCases, IdentifiersNameTheCell)
{
    const CubeCase& cube = GetParam();
    auto object = CubeBuilder().makeCube(cube.x, cube.y, cube.z, cube.r, cube.g, cube.b);

    EXPECT_EQ(*object->getClassIdentifier(), "Cube");
    EXPECT_EQ(*object->getInstanceIdentifier(), cube.instanceIdentifier);
}

TEST_P(CubeBuilderCases, EveryTexturePixelHasTheLowBitsOfTheChannels)
{
    const CubeCase& cube = GetParam();
    auto object = CubeBuilder().makeCube(cube.x, cube.y, cube.z, cube.r, cube.g, cube.b);

    // The surface is a raw pointer reached through the cube's material, so object has to stay in
    // scope while the pixels are read.
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(object)->material->surface;
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 64);
    ASSERT_EQ(surface->h, 64);
    // Packs the channels in the surface's own format, which makes the whole 32-bit comparison
    // below independent of the channel order.
    const Uint32 expected = SDL_MapRGB(surface->format, cube.red, cube.green, cube.blue);
    int differing = 0;
    for (int y = 0; y < surface->h; y++) {
        // Rows lie pitch bytes apart, which may be more than 64 * 4 = 256, so the start of a row
        // is counted in bytes before the cast to pixels.
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; x++) {
            // Adds 1 for a mismatch, so a wrong texture gives one failure with a count of up to
            // 4096 and not a failure for each pixel.
            differing += row[x] != expected;
        }
    }
    EXPECT_EQ(differing, 0);
}

// In the last case the channels keep their low eight bits: 256 becomes 0, 300 becomes 300 - 256 =
// 44 and -1 becomes 255. Negative coordinates go into the identifier with their sign.
INSTANTIATE_TEST_SUITE_P(Cells, CubeBuilderCases,
                         testing::Values(CubeCase { "White", 0, 0, 0, 255, 255, 255, "0,0,0", 255, 255, 255 },
                                         CubeCase { "Red", -2, 5, 0, 255, 0, 0, "-2,5,0", 255, 0, 0 },
                                         CubeCase { "Blue", 3, -1, 0, 0, 0, 255, "3,-1,0", 0, 0, 255 },
                                         CubeCase { "ChannelsOutOfRange", 1000, -7, 3, 256, 300, -1, "1000,-7,3", 0, 44,
                                                    255 }),
                         [](const testing::TestParamInfo<CubeCase>& info) { return info.param.name; });

TEST(CubeBuilder, ComponentsComeInOrderWithNeutralTransform)
{
    auto cube = CubeBuilder().makeCube(4, 5, 6, 1, 2, 3);

    EXPECT_THAT(componentIdentifiers(cube), testing::ElementsAre("3D Serialized Model", "Surface Material", "Position",
                                                                 "Rotation", "Scale", "Brightness"));
    auto position = DrovikUtils::getObjectPosition(cube);
    auto rotation = DrovikUtils::getObjectRotation(cube);
    auto scale = DrovikUtils::getObjectScale(cube);
    // The position stays at the origin although the cell is 4,5,6. A caller that wants the cube in
    // its cell has to set the position itself.
    EXPECT_EQ(std::vector<float>({ position->x, position->y, position->z }), std::vector<float>({ 0, 0, 0 }));
    EXPECT_EQ(std::vector<float>({ rotation->x, rotation->y, rotation->z }), std::vector<float>({ 0, 0, 0 }));
    EXPECT_EQ(std::vector<float>({ scale->x, scale->y, scale->z }), std::vector<float>({ 1, 1, 1 }));
    EXPECT_EQ(DrovikUtils::getObjectBrightness(cube)->value, 1);
}

TEST(CubeBuilder, OneBuilderStartsEveryCubeWithAFreshModel)
{
    CubeBuilder builder;
    auto first = builder.makeCube(0, 0, 0, 255, 0, 0);
    auto second = builder.makeCube(1, 0, 0, 0, 255, 0);

    auto firstModel = DrovikUtils::getSerializedModel(first);
    auto secondModel = DrovikUtils::getSerializedModel(second);
    EXPECT_NE(firstModel, secondModel);
    // The builder's current model is the one of the latest cube, so pieces put after this would go
    // into the second cube and leave the first alone.
    EXPECT_EQ(builder.modelComponent, secondModel);
    // A model carried over from the first cube would show as 48 vertices in the second.
    EXPECT_EQ(firstModel->verticesCount, 24);
    EXPECT_EQ(secondModel->verticesCount, 24);
    EXPECT_EQ(*firstModel->serializedModel, referenceCubeText());
    EXPECT_EQ(*secondModel->serializedModel, referenceCubeText());
}

TEST(CubeBuilder, PiecesNeedAModelToWriteInto)
{
    const std::vector<std::function<void(CubeBuilder&)>> pieces = {
        [](CubeBuilder& builder) { builder.putCeilAtXYZ(0, 0, 0); },
        [](CubeBuilder& builder) { builder.putLeftWallAtXYZ(0, 0, 0); },
        [](CubeBuilder& builder) { builder.putRightWallAtXYZ(0, 0, 0); },
        [](CubeBuilder& builder) { builder.putBackWallAtXYZ(0, 0, 0); },
        [](CubeBuilder& builder) { builder.putFrontWallAtXYZ(0, 0, 0); },
        [](CubeBuilder& builder) { builder.putFloorAtXYZ(0, 0, 0); },
        [](CubeBuilder& builder) { builder.putDotAtXYZ(0, 0, 0, 0, 0); },
        [](CubeBuilder& builder) { builder.putIndexes(0, 1, 2); },
    };
    for (size_t index = 0; index < pieces.size(); index++) {
        // A builder that has not made a cube has no model. A new one for each piece keeps the
        // checks independent of each other.
        CubeBuilder builder;
        EXPECT_EQ(messageOf([&] { pieces[index](builder); }), "Serialized model nil") << "piece " << index;
    }
}

TEST(CubeBuilder, PiecesAppendToTheCurrentModel)
{
    CubeBuilder builder;
    builder.makeCube(0, 0, 0, 0, 0, 0);
    // Replaces the model that makeCube left with an empty one, so the text and the vertex count
    // below come from the next two calls alone.
    builder.modelComponent = std::make_shared<DrovikSerializedModel>(std::make_shared<std::string>());

    builder.putDotAtXYZ(-1.5f, 2, 0.25f, 1, 0);
    builder.putFloorAtXYZ(2, 0, -1);

    // The dot is vertex 0 and the floor's corners are vertices 1 to 4. The floor's two triangles
    // are therefore 2, 3, 1 and 4, 1, 3: indices count from the vertices already in the model, not
    // from the piece's own first corner.
    EXPECT_EQ(*builder.modelComponent->serializedModel,
              "\nVertex - x = -1.500000, y = 2.000000, z = 0.250000, u = 1.000000, v = 0.000000"
              "\nVertex - x = 2.000000, y = 0.000000, z = -1.000000, u = 0.000000, v = 1.000000"
              "\nVertex - x = 3.000000, y = 0.000000, z = -1.000000, u = 0.000000, v = 0.000000"
              "\nVertex - x = 3.000000, y = 0.000000, z = 0.000000, u = 1.000000, v = 0.000000"
              "\nVertex - x = 2.000000, y = 0.000000, z = 0.000000, u = 1.000000, v = 1.000000"
              "\nIndex = 2, 3, 1"
              "\nIndex = 4, 1, 3");
    EXPECT_EQ(builder.modelComponent->verticesCount, 5);
}

TEST(CubeBuilder, PlacedCubesOfOneColourShareOneSurfaceAndTheLastFreesIt)
{
    // Returns the pointer by value, so the reference it adds ends with the calling expression and
    // does not disturb the expiry checks below.
    auto materialOf = [](const std::shared_ptr<VostrelCore::Object>& cube) {
        return DrovikUtils::getObjectSurfaceMaterial(cube)->material;
    };
    auto first = CubeBuilder().makeCube(0, 0, 0, 10, 20, 30);
    auto second = CubeBuilder().makeCube(1, 0, 0, 10, 20, 30);
    // One step in one channel is enough for a separate material.
    auto other = CubeBuilder().makeCube(2, 0, 0, 10, 20, 31);
    // Channels are taken modulo 256, so this is the first cube's colour too.
    auto wrapped = CubeBuilder().makeCube(3, 0, 0, 266, 20, 30);
    auto own = CubeBuilder().makeCubeWithOwnSurface(4, 0, 0, 10, 20, 30);

    EXPECT_EQ(materialOf(first), materialOf(second));
    EXPECT_EQ(materialOf(first), materialOf(wrapped));
    EXPECT_NE(materialOf(first), materialOf(other));
    EXPECT_NE(materialOf(first), materialOf(own));
    EXPECT_NE(DrovikUtils::getObjectSurfaceMaterial(first), DrovikUtils::getObjectSurfaceMaterial(second))
        << "each cube has its own component";
    // The braces copy both pointers, and the copies are gone after the loop. Otherwise resetting
    // second below would not release its material.
    for (const auto& cube : { second, own }) {
        EXPECT_THAT(componentIdentifiers(cube), testing::ElementsAre("3D Serialized Model", "Surface Material",
                                                                     "Position", "Rotation", "Scale", "Brightness"));
        EXPECT_EQ(*DrovikUtils::getObjectSurfaceMaterial(cube)->getInstanceIdentifier(), "Surface Material");
    }
    EXPECT_EQ(*DrovikUtils::getSerializedModel(own)->serializedModel, referenceCubeText());

    // Watches the material without owning it. After the first two resets wrapped is the last
    // owner; other and own are still alive but hold different materials.
    std::weak_ptr<PelmoMaterial> shared = materialOf(first);
    first.reset();
    second.reset();
    EXPECT_FALSE(shared.expired()) << "still used by the wrapped cube";
    wrapped.reset();
    EXPECT_TRUE(shared.expired());
    // Asking for the colour again after its material was freed must give a new one and not the
    // expired entry.
    EXPECT_NE(materialOf(CubeBuilder().makeCube(0, 0, 0, 10, 20, 30)), nullptr);
}

} // namespace
