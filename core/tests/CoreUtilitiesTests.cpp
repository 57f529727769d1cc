/*
 * Checks the small building blocks of the core: the pointer wrapper that refuses null, the
 * exception helper, messages, the base controller, random numbers and localized strings. The cases
 * share no fixture and build what they need locally. Error cases run a lambda through messageOf
 * and compare the text of what it threw, while the random cases draw repeatedly and check the set
 * of values seen.
 */
#include <VostrelCore/Controller.h>
#include <VostrelCore/LocalizedString.h>
#include <VostrelCore/Message.h>
#include <VostrelCore/Random.h>
#include <VostrelCore/SharedNotNullPointer.h>
#include <VoxmereTesting/ErrorMessage.h>

#include <gtest/gtest.h>

#include <set>

using namespace VostrelCore;
using namespace VostrelCore::Utils;
using VoxmereTesting::messageOf;

TEST(SharedNotNullPointerTest, WrapsAndSharesThePointee)
{
    auto value = std::make_shared<int>(7);
    auto wrapped = Shortcuts::toNotNull(value);
    auto copy = wrapped;
    EXPECT_EQ(copy.sharedPointer(), value);
    // The arguments go on to the string's constructor, so 3 and 'x' build "xxx".
    EXPECT_EQ(*MakeSharedNotNullPointer<std::string>(3, 'x').sharedPointer(), "xxx");
}

TEST(SharedNotNullPointerTest, RejectsNullAndGuardsAMovedFromWrapper)
{
    EXPECT_EQ(messageOf([] { Shortcuts::toNotNull(std::shared_ptr<int>()); }),
              "Excepted not null, but got null shared_ptr at SharedNotNullPointer constructor");

    auto wrapped = MakeSharedNotNullPointer<int>(1);
    auto moved = std::move(wrapped);
    EXPECT_EQ(*moved.sharedPointer(), 1);
    // Moving empties the source's shared_ptr after construction, so the constructor's null check
    // cannot cover this; the getter has to check again.
    EXPECT_EQ(messageOf([&] { wrapped.sharedPointer(); }),
              "Excepted not null, but got null shared_ptr at SharedNotNullPointer getter")
        << "a moved-from wrapper must not hand out null";
}

TEST(ThrowRuntimeExceptionTest, AcceptsBothKindsOfText)
{
    EXPECT_THROW(throwRuntimeException("plain"), std::runtime_error);
    EXPECT_EQ(messageOf([] { throwRuntimeException(std::string("from a string")); }), "from a string");
}

TEST(MessageTest, KeepsTitleAndTextPointers)
{
    auto title = std::make_shared<std::string>("title");
    auto text = std::make_shared<std::string>("text");
    Message message(title, text);
    // Comparing shared_ptrs compares addresses, so a copy with equal text would fail here.
    EXPECT_EQ(message.getTitle(), title);
    EXPECT_EQ(message.getText(), text);
}

TEST(ControllerTest, BaseStepDoesNothing)
{
    Controller controller;
    controller.step();
    EXPECT_EQ(controller.components->size(), 0);
}

TEST(RandomTest, StaysWithinTheRangeOfTheDivisor)
{
    EXPECT_EQ(RandomInt(0), 0);
    std::set<int> seen;
    for (int attempt = 0; attempt < 1000; attempt++) {
        EXPECT_EQ(RandomInt(1), 0);
        int value = RandomInt(3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        seen.insert(value);
        // The remainder takes the sign of the dividend, and rand() is never negative, so -3 gives
        // 0 to 2 just as 3 does.
        int negative = RandomInt(-3);
        ASSERT_GE(negative, 0);
        ASSERT_LE(negative, 2);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(RandomTest, RandomBoolGivesBoth)
{
    std::set<bool> seen;
    for (int attempt = 0; attempt < 200; attempt++) {
        seen.insert(RandomBool());
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(LocalizedStringTest, ReturnsTheSamePointer)
{
    auto text = std::make_shared<std::string>("Hello");
    EXPECT_EQ(localizedString(text), text);
}
