/*
 * Checks the components and objects that the two factories make: their identifiers, values, order
 * and behaviour when copied. Other code finds components by identifier text and shares strings by
 * pointer, so many checks compare one or the other on purpose. The later tests cover tile
 * arithmetic, sprite animation and the surfaces behind materials, including the process exit when
 * no surface can be made.
 */
#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikCursor.h>
#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikIntegerComponent.h>
#include <VostrelEngineGameToolkit/DrovikText.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VoxmereTesting/Text.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::Factory;
using VostrelEngine::GameToolkit::SurfaceMaterial;

namespace {

using VoxmereTesting::text;

// Lists the class identifiers in the order the object holds its components. Each identifier is
// dereferenced unchecked, so this suits only objects whose components all have one.
std::vector<std::string> componentClassIdentifiers(std::shared_ptr<VostrelCore::Object> object)
{
    std::vector<std::string> identifiers;
    for (int index = 0; index < object->components->size(); index++) {
        identifiers.push_back(*object->components->objectAtIndex(index)->getClassIdentifier());
    }
    return identifiers;
}

// EXPECT_FLOAT_EQ allows for a few units of rounding in the last place. A failure is reported at
// these lines, not at the caller's.
void expectVector(std::shared_ptr<DrovikVector> vector, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(vector->x, x);
    EXPECT_FLOAT_EQ(vector->y, y);
    EXPECT_FLOAT_EQ(vector->z, z);
}

// The maker returns the base type, so components of different classes fit in one table, and
// nothing is made until the loop reaches the row.
struct MadeComponent {
    std::string expectedIdentifier;
    std::function<std::shared_ptr<VostrelCore::Object>()> make;
};

TEST(ComponentFactoryTest, EveryComponentCarriesItsIdentifierAsClassAndInstance)
{
    // Names that appear twice come from both factories, which must agree on the text because
    // lookups go by it.
    const std::vector<MadeComponent> table = {
        { "Position", [] { return DrovikFactory::makePositionComponent(1, 2, 3); } },
        { "Rotation", [] { return DrovikFactory::makeRotationComponent(1, 2, 3); } },
        { "Scale", [] { return DrovikFactory::makeScaleComponent(1, 2, 3); } },
        { "Speed", [] { return DrovikFactory::makeSpeedComponent(4); } },
        { "Brightness", [] { return DrovikFactory::makeBrightnessComponent(0.5f); } },
        { "3D Model", [] { return DrovikFactory::makeModelReferenceComponent(text("cube.pelmomodel")); } },
        { "3D Serialized Model", [] { return DrovikFactory::makeSerializedModelComponent(text("")); } },
        { "Sprite", [] { return DrovikFactory::makeSpriteComponent(text("hero.png")); } },
        { "Surface Material", [] { return DrovikFactory::makeSurfaceMaterialComponent(2, 2); } },
        { "Text", [] { return std::make_shared<DrovikText>(text("hello")); } },
        { "Position", [] { return Factory::makePosition(1, 2, 3); } },
        { "Rotation", [] { return Factory::makeRotation(1, 2, 3); } },
        { "Scale", [] { return Factory::makeScale(1, 2, 3); } },
        { "Brightness", [] { return Factory::makeBrightness(1); } },
        { "Surface Material", [] { return Factory::makeSurfaceMaterial(1, 1); } },
        { "3D Serialized Model", [] { return Factory::makeSerializedModel(); } },
    };
    for (const auto& row : table) {
        auto component = row.make();
        // The assertions end the test on a null identifier, before the lines below would
        // dereference it.
        ASSERT_NE(component->getClassIdentifier(), nullptr) << row.expectedIdentifier;
        ASSERT_NE(component->getInstanceIdentifier(), nullptr) << row.expectedIdentifier;
        EXPECT_EQ(*component->getClassIdentifier(), row.expectedIdentifier);
        EXPECT_EQ(*component->getInstanceIdentifier(), row.expectedIdentifier);
    }
}

TEST(ComponentFactoryTest, ComponentsHoldWhatTheyWereMadeWith)
{
    expectVector(DrovikFactory::makePositionComponent(1.5f, -2, 3), 1.5f, -2, 3);
    expectVector(DrovikFactory::makeRotationComponent(0.25f, 0.5f, 0.75f), 0.25f, 0.5f, 0.75f);
    expectVector(DrovikFactory::makeScaleComponent(2, 3, 4), 2, 3, 4);
    // A speed is a single number kept in x, with y and z left at zero.
    expectVector(DrovikFactory::makeSpeedComponent(-7), -7, 0, 0);
    expectVector(Factory::makePosition(1, 2, 3), 1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(DrovikFactory::makeBrightnessComponent(0.5f)->value, 0.5f);

    auto path = text("cube.pelmomodel");
    // Pointer equality: the component shares the caller's string, so a change to that string shows
    // in the component too.
    EXPECT_EQ(DrovikFactory::makeModelReferenceComponent(path)->modelPath, path);
    auto spritePath = text("hero.png");
    EXPECT_EQ(DrovikFactory::makeSpriteComponent(spritePath)->spritePath, spritePath);
    EXPECT_EQ(*Factory::makeSerializedModel()->serializedModel, "");

    // A boolean component gets no identifiers from the factory, which is why it has no row in the
    // table above.
    auto boolean = DrovikFactory::makeBooleanComponent();
    EXPECT_FALSE(boolean->value);
    EXPECT_EQ(boolean->getClassIdentifier(), nullptr);
    EXPECT_EQ(boolean->getInstanceIdentifier(), nullptr);
}

TEST(ComponentFactoryTest, RectangleHoldsItsFourValues)
{
    auto rectangle = DrovikFactory::makeRectangle(1, -2, 30, 40);
    EXPECT_FLOAT_EQ(rectangle->x(), 1);
    EXPECT_FLOAT_EQ(rectangle->y(), -2);
    EXPECT_FLOAT_EQ(rectangle->width(), 30);
    EXPECT_FLOAT_EQ(rectangle->height(), 40);
}

// The component appends to the very string it was given, so whoever made that string sees the text
// grow without asking the component for it.
TEST(ComponentFactoryTest, SerializedModelComponentKeepsTheCreatorsString)
{
    auto model = text("");
    auto component = DrovikFactory::makeSerializedModelComponent(model);
    component->append(text("v 0 0 0\n"));
    component->append(text("v 1 0 0\n"));
    EXPECT_EQ(*model, "v 0 0 0\nv 1 0 0\n");
}

TEST(ComponentFactoryTest, SceneObjectWithoutLookHasFiveComponentsInOrder)
{
    // After the two names come position, scale and rotation, three numbers each, with different
    // values so that a mix-up between them would show.
    auto object = Factory::makeObject(text("Cube"), text("cube-1"), 1, 2, 3, 4, 5, 6, 0.1f, 0.2f, 0.3f).sharedPointer();

    EXPECT_EQ(*object->getClassIdentifier(), "Cube");
    EXPECT_EQ(*object->getInstanceIdentifier(), "cube-1");
    // ElementsAre compares the order as well, so inserting a component between these breaks the
    // test even if all five are still there.
    EXPECT_THAT(componentClassIdentifiers(object), ElementsAre("Position", "Scale", "Speed", "Rotation", "Brightness"));
    expectVector(DrovikUtils::getObjectPosition(object), 1, 2, 3);
    expectVector(DrovikUtils::getObjectScale(object), 4, 5, 6);
    expectVector(DrovikUtils::getObjectRotation(object), 0.1f, 0.2f, 0.3f);
    // This factory method takes neither speed nor brightness, so the object gets a speed of zero
    // and a brightness of 1.
    expectVector(std::static_pointer_cast<DrovikVector>(object->getComponent(text("Speed"))), 0, 0, 0);
    EXPECT_FLOAT_EQ(DrovikUtils::getObjectBrightness(object)->value, 1.0f);
}

TEST(ComponentFactoryTest, SceneObjectPutsSpriteModelAndSerializedModelFirst)
{
    auto sprite = text("hero.png");
    auto model = text("hero.pelmomodel");
    auto serialized = text("model text");
    // The scale of 2.9 by -3.9 is fractional and partly negative to show how the sprite size is
    // rounded below, and the final 5 is the speed.
    auto object = DrovikFactory::makeOnSceneObject(text("Hero"), text("hero"), sprite, model, serialized, 0, 0, 0, 2.9f,
                                                   -3.9f, 1, 0, 0, 0, 5);

    EXPECT_THAT(componentClassIdentifiers(object), ElementsAre("Sprite", "3D Model", "3D Serialized Model", "Position",
                                                               "Scale", "Speed", "Rotation", "Brightness"));
    auto spriteComponent = std::static_pointer_cast<DrovikSprite>(object->getComponent(text("Sprite")));
    EXPECT_EQ(spriteComponent->spritePath, sprite);
    // The sprite takes its size from the x and y scale, cut toward zero: 2.9 becomes 2 and -3.9
    // becomes -3, where rounding down would give -4.
    EXPECT_EQ(spriteComponent->width, 2);
    EXPECT_EQ(spriteComponent->height, -3);
    // Model path and serialized text are shared with the caller as well, so both are compared by
    // pointer.
    EXPECT_EQ(DrovikUtils::getModelFilePathForObject(object), model);
    EXPECT_EQ(DrovikUtils::getSerializedModel(object)->serializedModel, serialized);
    EXPECT_FLOAT_EQ(std::static_pointer_cast<DrovikVector>(object->getComponent(text("Speed")))->x, 5);
}

TEST(ComponentFactoryTest, OnScreenTextHoldsTextAndRelativePosition)
{
    auto words = text("Score");
    auto object = DrovikFactory::makeOnScreenText(words, 1.0f, 0.0f);

    EXPECT_EQ(*object->getClassIdentifier(), "On screen text");
    EXPECT_EQ(*object->getInstanceIdentifier(), "On screen text");
    // On-screen text has no "Position" component, so code that needs a place in the scene must
    // treat it apart, as ObjectsMap does.
    EXPECT_THAT(componentClassIdentifiers(object), ElementsAre("Text", "Relative screen position"));
    EXPECT_EQ(DrovikUtils::getText(object)->text, words);
    auto position = DrovikUtils::getObjectRelativeScreenPosition(object);
    // The relative position is an ordinary vector with z at zero. Here x is 1 and y is 0, two of
    // the limits that are still allowed.
    expectVector(position, 1, 0, 0);
    EXPECT_EQ(*position->getInstanceIdentifier(), "Relative screen position");
}

TEST(ComponentFactoryTest, OnScreenTextOutsideTheScreenIsRejected)
{
    // Each pair breaks just one of the four limits by 0.01 and keeps the other coordinate in the
    // middle, so a missing check can't hide behind another.
    const std::vector<std::pair<float, float>> outside
        = { { 1.01f, 0.5f }, { -0.01f, 0.5f }, { 0.5f, 1.01f }, { 0.5f, -0.01f } };
    for (auto [x, y] : outside) {
        EXPECT_THAT(
            [&] { DrovikFactory::makeOnScreenText(text("Score"), x, y); },
            ThrowsMessage<std::logic_error>(StrEq("x and y should be in range 0.0-1.0 relative to screen size")))
            << x << ", " << y;
    }
    // The limits themselves are allowed. With the 1 and 0 used in the test before, both ends are
    // covered for both coordinates.
    EXPECT_NO_THROW(DrovikFactory::makeOnScreenText(text("Score"), 0.0f, 1.0f));
}

TEST(DrovikVectorTest, CopySharesIdentifiersButNotTheObject)
{
    auto position = DrovikFactory::makePositionComponent(1, 2, 3);
    auto copy = position->copy();
    expectVector(copy, 1, 2, 3);
    // The copy is an object of its own with a new uuid, so maps keyed by uuid don't confuse the
    // two, while the identifier strings are shared by pointer.
    EXPECT_NE(copy->uuid, position->uuid);
    EXPECT_EQ(copy->getClassIdentifier(), position->getClassIdentifier());
    EXPECT_EQ(copy->getInstanceIdentifier(), position->getInstanceIdentifier());
    // Changing the copy must leave the original's x at 1.
    copy->x = 9;
    EXPECT_FLOAT_EQ(position->x, 1);
}

TEST(DrovikVectorTest, PopulateTakesValuesOnly)
{
    auto position = DrovikFactory::makePositionComponent(1, 2, 3);
    // The source is a scale on purpose: its numbers are taken over but its identifier is not, so
    // the position can still be looked up as one. SkyboxController relies on this when it
    // overwrites a position each step.
    position->populate(DrovikFactory::makeScaleComponent(4, 5, 6));
    expectVector(position, 4, 5, 6);
    EXPECT_EQ(*position->getClassIdentifier(), "Position");

    // A vector made directly, not through a factory, has no identifiers.
    auto plain = DrovikVector::vectorXYZ(7, 8, 9);
    EXPECT_EQ(plain->getClassIdentifier(), nullptr);
    auto values = plain->vec3();
    EXPECT_FLOAT_EQ(values.x, 7);
    EXPECT_FLOAT_EQ(values.y, 8);
    EXPECT_FLOAT_EQ(values.z, 9);
}

TEST(DrovikVectorTest, TilesAreSixtyFourUnitsTruncatedTowardZero)
{
    // Truncation makes tile 0 twice as wide as the others: 63.9 / 64 and -1 / 64 both become 0,
    // and tile -1 begins at -64. At -127.9 the quotient is about -1.998, which is still -1 and not
    // -2.
    const std::vector<std::pair<float, int>> table
        = { { 0, 0 }, { 63.9f, 0 }, { 64, 1 }, { 127.9f, 1 }, { -1, 0 }, { -64, -1 }, { -127.9f, -1 } };
    for (auto [value, tile] : table) {
        auto vector = DrovikVector::vectorXYZ(value, value, 0);
        EXPECT_EQ(vector->getTileX(), tile) << value;
        EXPECT_EQ(vector->getTileY(), tile) << value;
    }
}

TEST(ComponentCopyTest, CopyConstructorsStartFreshObjects)
{
    DrovikText words(text("hello"));
    // Unlike DrovikVector::copy(), this copy constructor carries over neither the value nor the
    // identifiers. Code that needs the text in the copy has to set it again.
    DrovikText wordsCopy(words);
    EXPECT_NE(wordsCopy.uuid, words.uuid);
    EXPECT_EQ(wordsCopy.text, nullptr);
    EXPECT_EQ(wordsCopy.getClassIdentifier(), nullptr);
    EXPECT_EQ(wordsCopy.getInstanceIdentifier(), nullptr);

    auto reference = DrovikFactory::makeModelReferenceComponent(text("cube.pelmomodel"));
    DrovikModelReference referenceCopy(*reference);
    EXPECT_NE(referenceCopy.uuid, reference->uuid);
    EXPECT_EQ(referenceCopy.modelPath, nullptr);
    EXPECT_EQ(referenceCopy.getClassIdentifier(), nullptr);

    DrovikCursor cursor;
    // The identifier is set first so that the null found in the copy proves it was not carried
    // over. A new cursor might have none to lose.
    cursor.setClassIdentifier(text("Cursor"));
    DrovikCursor cursorCopy(cursor);
    EXPECT_NE(cursorCopy.uuid, cursor.uuid);
    EXPECT_EQ(cursorCopy.getClassIdentifier(), nullptr);
}

// Components constructed directly carry no identifiers, so a lookup by identifier can't find them
// until one is set.
TEST(ComponentValuesTest, PlainComponentsHaveNoIdentifiers)
{
    DrovikIntegerComponent integer(-5);
    EXPECT_EQ(integer.value, -5);
    EXPECT_EQ(integer.getClassIdentifier(), nullptr);
    VostrelEngine::GameToolkit::FloatComponent number;
    EXPECT_FLOAT_EQ(number.value, 0);
    EXPECT_EQ(number.getClassIdentifier(), nullptr);
}

TEST(DrovikSpriteTest, TicksWithinAFrameThenAdvancesAndWraps)
{
    DrovikSprite sprite(text("hero.png"));
    // With 2 ticks per frame a frame lasts three calls: two that count and a third that moves on.
    sprite.ticksPerFrame = 2;
    sprite.framesCount = 3;
    std::vector<int> results;
    std::vector<int> frames;
    for (int tick = 0; tick < 9; tick++) {
        results.push_back(sprite.updateAnimationTick());
        frames.push_back(sprite.currentFrame);
    }
    // A counting call returns the tick, an advancing call the new frame. Calls 1 and 2 give 1 and
    // 2, call 3 enters frame 1 and gives 1, call 6 enters frame 2 and gives 2, and call 9 wraps to
    // frame 0 and gives 0.
    EXPECT_THAT(results, ElementsAre(1, 2, 1, 1, 2, 2, 1, 2, 0));
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 1, 1, 2, 2, 2, 0));
}

TEST(DrovikSpriteTest, ASpriteWithoutFramesStaysOnFrameZero)
{
    // The factory is given no frame count, so the sprite has zero frames.
    auto object = DrovikFactory::makeOnSceneObject(text("Hero"), text("hero"), text("hero.png"), nullptr, nullptr, 0, 0,
                                                   0, 1, 1, 1, 0, 0, 0, 0);
    for (int tick = 0; tick < 3; tick++) {
        // The result is 0 on every call, not a growing tick count as in the test above, so a still
        // sprite never starts counting.
        EXPECT_EQ(DrovikUtils::updateObjectAnimationTick(object), 0);
    }
    EXPECT_EQ(DrovikUtils::getCurrentFrame(object), 0);
    EXPECT_EQ(DrovikUtils::getFramesCount(object), 0);
    EXPECT_EQ(*DrovikUtils::getSpritePath(object), "hero.png");
}

TEST(SurfaceMaterialTest, OwnsASurfaceOfTheSizeWithRedFirstInMemory)
{
    auto component = DrovikFactory::makeSurfaceMaterialComponent(4, 2);
    // The pointers are asserted, not merely expected, because the lines below read through them.
    ASSERT_NE(component->material, nullptr);
    auto surface = component->material->surface;
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 4);
    EXPECT_EQ(surface->h, 2);
    EXPECT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    // The material was made from pixels in memory, so there is no texture file to name.
    EXPECT_EQ(component->material->texturePath, nullptr);
    EXPECT_FALSE(component->material->needsTextureUpdate);

    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 40));
    auto bytes = static_cast<Uint8*>(surface->pixels);
    // Reads the first pixel byte by byte. Four different channel values make any swap of channels
    // visible, and the order found is red, green, blue, alpha.
    EXPECT_THAT(std::vector<int>(bytes, bytes + 4), ElementsAre(10, 20, 30, 40));
}

// Only the constructor that takes a size sets the identifiers. A component wrapped around a
// material must be given them before it can be found by name.
TEST(SurfaceMaterialTest, WrappingAMaterialSetsNoIdentifiers)
{
    auto material = std::make_shared<PelmoMaterial>(text("texture.png"));
    SurfaceMaterial component(material);
    EXPECT_EQ(component.material, material);
    EXPECT_EQ(component.getClassIdentifier(), nullptr);
}

TEST(SurfaceMaterialDeathTest, ASurfaceSDLCannotMakeEndsTheProcess)
{
    // SDL refuses the negative width, and the constructor then calls exit(1). EXPECT_EXIT runs
    // this in a child process, so the test program itself goes on, and matches the pattern against
    // the child's standard error. The parentheses are escaped because the text is a regular
    // expression.
    EXPECT_EXIT(SurfaceMaterial(-1, 1), testing::ExitedWithCode(1), "SDL_CreateRGBSurface\\(\\) failed: ");
}

} // namespace
