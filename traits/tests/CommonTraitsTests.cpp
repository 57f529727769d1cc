#include <VostrelCommonTraits/Color.h>
#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCommonTraits/Image.h>
#include <VostrelCommonTraits/Path.h>
#include <VostrelCommonTraits/PelmoMaterial.h>
#include <VoxmereTesting/ErrorMessage.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;
using VoxmereTesting::messageOf;

TEST(ColorTest, EqualityCountsEveryChannel)
{
    auto color = std::make_shared<Color>(1, 2, 3, 4);
    EXPECT_TRUE(color->isEqualTo(std::make_shared<Color>(1, 2, 3, 4)));
    // Differs in alpha alone, the next one in red alone, so the first and last channels are each
    // shown to count.
    EXPECT_FALSE(color->isEqualTo(std::make_shared<Color>(1, 2, 3, 5)));
    EXPECT_FALSE(color->isEqualTo(std::make_shared<Color>(0, 2, 3, 4)));
    EXPECT_EQ(messageOf([&] { color->isEqualTo(nullptr); }), "Can't check colors equality, rhs color is nullptr");
}

TEST(ColorTest, TextNamesTheChannelsInDecimal)
{
    EXPECT_EQ(Color(255, 0, 16, 9).asString(), "red: 255 green: 0 blue: 16 alpha: 9");
}

TEST(ImageTest, StartsOpaqueBlackWithOwnColours)
{
    Image image(2, 1);
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_TRUE(image.getColorAtXY(1, 0)->isEqualTo(std::make_shared<Color>(0, 0, 0, 255)));
    // Compares pointers, not channels: equal black pixels must still be two objects, or changing
    // one would change the other.
    EXPECT_NE(image.getColorAtXY(0, 0), image.getColorAtXY(1, 0));
}

TEST(ImageTest, OutsidePixelsAreErrors)
{
    Image image(2, 1);
    // In a 2 by 1 image, (0, 1) and (2, 0) are the first positions past each end, and the negative
    // ones lie just before the start.
    for (auto [x, y] : std::vector<std::pair<int, int>> { { 0, 1 }, { -1, 0 }, { 2, 0 }, { 0, -1 } }) {
        EXPECT_EQ(messageOf([&] { image.getColorAtXY(x, y); }), "Can't get color outside of image size")
            << x << "," << y;
    }
    Image square(2, 2);
    auto red = std::make_shared<Color>(255, 0, 0, 255);
    EXPECT_EQ(messageOf([&] { square.setColorAtXY(red, 3, -2); }), "Can't set color outside of image size3 -2");
    // The rejected red must not have landed in any pixel.
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 2; x++) {
            EXPECT_TRUE(square.getColorAtXY(x, y)->isEqualTo(std::make_shared<Color>(0, 0, 0, 255)));
        }
    }
}

TEST(ImageTest, PixelsShareTheStoredColour)
{
    Image image(2, 2);
    auto color = std::make_shared<Color>(10, 20, 30, 255);
    image.setColorAtXY(color, 1, 0);
    image.setColorAtXY(color, 0, 1);
    // Changed after storing, so the new green shows up only if the pixels hold the object itself
    // and not a copy.
    color->green = 99;
    EXPECT_EQ(image.getColorAtXY(1, 0)->green, 99);
    EXPECT_EQ(image.getColorAtXY(0, 1), color);
    EXPECT_EQ(image.getColorAtXY(0, 0)->green, 0);
}

TEST(ImageTest, MadeFromValuesEachPixelItsOwnColour)
{
    Image image(2, 2, { Color(1, 2, 3, 4), Color(5, 6, 7, 8), Color(9, 10, 11, 12), Color(13, 14, 15, 16) });
    // Row order: (1, 0) is index 1 + 0 * 2 = 1, the second colour, and (0, 1) is index 0 + 1 * 2 =
    // 2, the third.
    EXPECT_EQ(image.getColorAtXY(1, 0)->asString(), "red: 5 green: 6 blue: 7 alpha: 8");
    EXPECT_EQ(image.getColorAtXY(0, 1)->asString(), "red: 9 green: 10 blue: 11 alpha: 12");
    // Asking twice gives the same object, as the first call keeps what it made.
    EXPECT_EQ(image.getColorAtXY(1, 0), image.getColorAtXY(1, 0));
    EXPECT_NE(image.getColorAtXY(0, 0), image.getColorAtXY(1, 1));
    // One less and one more than the 2 * 2 = 4 colours needed.
    for (std::size_t count : { 3, 5 }) {
        EXPECT_EQ(messageOf([&] { Image(2, 2, std::vector<Color>(count, Color(0, 0, 0, 255))); }),
                  "Can't make image of 2 by 2 pixels from " + std::to_string(count) + " colours");
    }
    // With a side of zero the expected count is 0, so an empty list fits.
    EXPECT_EQ(Image(0, 3, {}).getWidth(), 0);
}

// The value seen without an object must be the one an object of the pixel would show.
TEST(ImageTest, ColorValueShowsWhatThePixelHoldsNow)
{
    Image image(3, 1, { Color(1, 1, 1, 255), Color(2, 2, 2, 255), Color(3, 3, 3, 255) });
    // Read before any pixel has become an object, so this comes from the plain values.
    EXPECT_EQ(image.colorValueAtXY(0, 0)->red, 1);

    // Asking for the pixel makes its object, and the change goes into that object only. The next
    // read must therefore follow the object and not the value 2 it was made from.
    image.getColorAtXY(1, 0)->red = 42;
    EXPECT_EQ(image.colorValueAtXY(1, 0)->red, 42);

    auto stored = std::make_shared<Color>(7, 8, 9, 10);
    image.setColorAtXY(stored, 2, 0);
    stored->blue = 99;
    // The same address, not just equal channels: no copy is made on the way.
    EXPECT_EQ(image.colorValueAtXY(2, 0), stored.get());

    // Storing null is allowed and leaves the pixel without a colour. Both ways of reading must
    // then give null instead of falling back to the first value.
    image.setColorAtXY(nullptr, 0, 0);
    EXPECT_EQ(image.colorValueAtXY(0, 0), nullptr);
    EXPECT_EQ(image.getColorAtXY(0, 0), nullptr);
    EXPECT_EQ(messageOf([&] { image.colorValueAtXY(3, 0); }), "Can't get color outside of image size");
}

TEST(PathTest, AcceptsLettersAndDotsOnly)
{
    for (const char* accepted : { "com.voxmere.screenshots.perfect.graphics", "", "...", ".Leading.and.trailing." }) {
        EXPECT_EQ(VostrelCommonTraits::Path(accepted).path, accepted);
    }
    // A digit, a slash, a space, a hyphen, an underscore and two bytes outside ASCII: each name
    // has otherwise valid characters, so the odd one alone causes the error.
    for (const char* rejected : { "com.voxmere.screenshots.perfect.graphics1", "com/voxmere", "com voxmere",
                                  "com-voxmere", "com_voxmere", "caf\xc3\xa9" }) {
        EXPECT_EQ(messageOf([&] { VostrelCommonTraits::Path path(rejected); }),
                  std::string(rejected) + "is not in reverse-domain-format");
    }
}

TEST(IOSystemParamsTest, CopyStartsFromTheDefaults)
{
    IOSystemParams params;
    params.title = std::make_shared<std::string>("Window");
    params.width = 1024;
    params.height = 576;
    params.windowed = true;
    params.resizable = true;
    IOSystemParams copy(params);
    EXPECT_EQ(copy.title, nullptr);
    EXPECT_EQ(copy.width, 0);
    EXPECT_EQ(copy.height, 0);
    EXPECT_FALSE(copy.windowed);
    EXPECT_FALSE(copy.resizable);
}

TEST(PelmoMaterialTest, OwnsItsSurfaceAndCopiesEmpty)
{
    auto* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // From here the material owns the surface and frees it at the end of the test; freeing it here
    // as well would be a double free.
    PelmoMaterial material(surface);
    EXPECT_EQ(material.surface, surface);
    EXPECT_EQ(material.texturePath, nullptr);
    EXPECT_FALSE(material.needsTextureUpdate);

    // Set first, so that a flag carried into the copy would be noticed.
    material.needsTextureUpdate = true;
    PelmoMaterial copy(material);
    EXPECT_EQ(copy.surface, nullptr);
    EXPECT_EQ(copy.texturePath, nullptr);
    EXPECT_FALSE(copy.needsTextureUpdate);

    auto path = std::make_shared<std::string>("texture.png");
    PelmoMaterial fromPath(path);
    // Compares pointers: the material shares the caller's string.
    EXPECT_EQ(fromPath.texturePath, path);
    EXPECT_EQ(fromPath.surface, nullptr);
}

TEST(DrovikSerializedModelTest, AppendsIntoTheCreatorsString)
{
    auto text = std::make_shared<std::string>();
    DrovikSerializedModel model(text);
    EXPECT_EQ(model.verticesCount, 0);
    model.append(std::make_shared<std::string>("Mesh\n"));
    // An empty text is a valid append that adds nothing; only a null pointer throws.
    model.append(std::make_shared<std::string>(""));
    model.append(std::make_shared<std::string>("Vertex\n"));
    // Read through the creator's own pointer, which shows that the model appends to the shared
    // string.
    EXPECT_EQ(*text, "Mesh\nVertex\n");
    EXPECT_EQ(messageOf([&] { model.append(nullptr); }), "Can't append empty string");
    EXPECT_EQ(*text, "Mesh\nVertex\n");
}
