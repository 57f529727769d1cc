/*
 * Checks that DrovikRectangle stores its position and size as four integer components and that its
 * accessors and point test work on them. Floats are cut towards zero on the way in, through the
 * constructor and the setters alike. Since accessors look a component up by its identifier on each
 * call, removing one makes its getter and setter throw while the others go on working.
 */
#include <VostrelEngineGameToolkit/DrovikIntegerComponent.h>
#include <VostrelEngineGameToolkit/DrovikRectangle.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using testing::StrEq;
using testing::ThrowsMessage;

namespace {

TEST(DrovikRectangleTest, KeepsItsValuesAsTruncatedIntegerComponents)
{
    // Truncation drops the fraction: -2.7 becomes -2, where rounding down would give -3.
    DrovikRectangle rectangle(1.9f, -2.7f, 10.5f, 20);

    EXPECT_EQ(rectangle.x(), 1);
    EXPECT_EQ(rectangle.y(), -2);
    EXPECT_EQ(rectangle.width(), 10);
    EXPECT_EQ(rectangle.height(), 20);

    const char* identifiers[] = { "x", "y", "width", "height" };
    const int values[] = { 1, -2, 10, 20 };
    ASSERT_EQ(rectangle.components->size(), 4);
    for (unsigned int index = 0; index < 4; index++) {
        SCOPED_TRACE(identifiers[index]);
        // Position in the list matters here: x, y, width and height must sit at indices 0 to 3.
        auto component = std::dynamic_pointer_cast<DrovikIntegerComponent>(rectangle.components->objectAtIndex(index));
        ASSERT_NE(component, nullptr);
        // Class and instance identifier carry the same text, and the class identifier is the one
        // getComponent searches by.
        EXPECT_EQ(*component->getClassIdentifier(), identifiers[index]);
        EXPECT_EQ(*component->getInstanceIdentifier(), identifiers[index]);
        EXPECT_EQ(component->value, values[index]);
    }
}

TEST(DrovikRectangleTest, EachSetterChangesOnlyItsValue)
{
    DrovikRectangle rectangle(1, 2, 3, 4);

    rectangle.setY(5);
    EXPECT_EQ(rectangle.y(), 5);
    EXPECT_EQ(rectangle.x(), 1);

    // Setters truncate as the constructor does: -7.9 becomes -7, and a height of 0.5 becomes 0.
    rectangle.setX(-7.9f);
    rectangle.setWidth(3.99f);
    rectangle.setHeight(0.5f);
    EXPECT_EQ(rectangle.x(), -7);
    EXPECT_EQ(rectangle.y(), 5);
    EXPECT_EQ(rectangle.width(), 3);
    EXPECT_EQ(rectangle.height(), 0);
}

// The rectangle covers x from 10 to 40 and y from 20 to 60, edges included. An extra of 5 moves
// the right edge to 45 and the bottom edge to 65, so (45, 65) is inside and 45.5 is not. The left
// and top edges stay put: x = 9 and y = 19 remain outside despite the extra.
TEST(DrovikRectangleTest, PointTestIncludesTheEdgesAndWidensRightAndDownOnly)
{
    DrovikRectangle rectangle(10, 20, 30, 40);
    struct PointCase {
        float px, py, extraWidth, extraHeight;
        bool inside;
    };
    const PointCase cases[] = {
        { 10, 20, 0, 0, true },      { 40, 20, 0, 0, true },      { 10, 60, 0, 0, true },
        { 40, 60, 0, 0, true },      { 25, 40, 0, 0, true },      { 9.99f, 40, 0, 0, false },
        { 40.01f, 40, 0, 0, false }, { 25, 19.99f, 0, 0, false }, { 25, 60.01f, 0, 0, false },
        { 45, 65, 5, 5, true },      { 45.5f, 40, 5, 5, false },  { 9, 40, 5, 5, false },
        { 25, 19, 5, 5, false },
    };
    for (const auto& point : cases) {
        SCOPED_TRACE(testing::Message() << point.px << ", " << point.py << " extra " << point.extraWidth << ", "
                                        << point.extraHeight);
        EXPECT_EQ(rectangle.isPointXYInside(point.px, point.py, point.extraWidth, point.extraHeight), point.inside);
    }
}

TEST(DrovikRectangleTest, AMissingComponentThrowsTheGetComponentError)
{
    DrovikRectangle rectangle(1, 2, 3, 4);
    rectangle.removeComponent(std::make_shared<std::string>("width"));

    const char* missing = "Object::getComponent - there is no component with class identifier: width";
    EXPECT_THAT([&] { rectangle.width(); }, ThrowsMessage<std::runtime_error>(StrEq(missing)));
    // The setter changes an existing component and does not create a missing one, so it fails with
    // the same error as the getter.
    EXPECT_THAT([&] { rectangle.setWidth(1); }, ThrowsMessage<std::runtime_error>(StrEq(missing)));
    EXPECT_EQ(rectangle.height(), 4);
}

} // namespace
