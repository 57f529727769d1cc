/*
 * Checks that an Action shares its script but holds its engine weakly, and what stepping does once
 * that engine is gone. The fixture is the engine's sole owner, so a test can end the engine's life
 * with one reset. The last test covers Script alone.
 */
#include <VostrelEngineGameToolkit/Action.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using testing::StrEq;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::Action;
using VostrelEngine::GameToolkit::Script;

namespace {

constexpr const char* freedEngine = "Trying to call freed script engine";

// googletest builds a new fixture for each test, so an engine freed in one is alive again in the
// next.
class ActionTest : public testing::Test {
protected:
    std::shared_ptr<Script> script = std::make_shared<Script>(std::make_shared<std::string>("jump()"));
    std::shared_ptr<ScriptEngine> engine = std::make_shared<ScriptEngine>();
};

TEST_F(ActionTest, IsNamedAndKeepsItsScriptButNotItsEngine)
{
    auto name = std::make_shared<std::string>("jump");
    Action action(name, script, engine);

    // These compare pointers, so they show that the action shares the objects and makes no copies.
    EXPECT_EQ(action.getInstanceIdentifier(), name);
    EXPECT_EQ(action.getClassIdentifier(), nullptr);
    EXPECT_EQ(action.script, script);
    EXPECT_EQ(action.scriptEngine.lock(), engine);
    // The count is still 1 after the action was made, so a strong reference inside it would fail
    // here.
    EXPECT_EQ(engine.use_count(), 1);
}

TEST_F(ActionTest, StepsAnyNumberOfTimesWhileTheEngineLives)
{
    Action action(std::make_shared<std::string>("jump"), script, engine);

    for (int step = 0; step < 3; step++) {
        EXPECT_NO_THROW(action.step());
    }
}

TEST_F(ActionTest, SteppingAfterTheEngineIsGoneThrowsAndTheActionStaysValid)
{
    Action action(std::make_shared<std::string>("jump"), script, engine);
    engine.reset();

    // The second round shows that the first throw leaves the action able to report the same error
    // again.
    for (int step = 0; step < 2; step++) {
        EXPECT_THAT([&] { action.step(); }, ThrowsMessage<std::logic_error>(StrEq(freedEngine)));
    }
    EXPECT_EQ(*action.getInstanceIdentifier(), "jump");
    EXPECT_EQ(action.script, script);
}

TEST_F(ActionTest, AnEmptyEnginePointerCountsAsFreed)
{
    Action action(std::make_shared<std::string>("jump"), script, {});

    EXPECT_THAT([&] { action.step(); }, ThrowsMessage<std::logic_error>(StrEq(freedEngine)));
}

TEST_F(ActionTest, RefusesANullScript)
{
    EXPECT_THAT([&] { Action(std::make_shared<std::string>("jump"), nullptr, engine); },
                ThrowsMessage<std::logic_error>(StrEq("Can't set script in action constructor - script is null")));
}

TEST(ScriptTest, KeepsNothingOfItsText)
{
    Script script(std::make_shared<std::string>("jump()"));

    EXPECT_EQ(script.source, nullptr);
}

} // namespace
