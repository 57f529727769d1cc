/*
 * Runs a table of patterns against a table of lines through both std::regex and PelmoLinePattern
 * and demands the same groups from both, so std::regex serves as the reference. A second test
 * covers the group count and the pattern forms that the constructor turns down.
 */
#include <Pelmo/PelmoLinePattern.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace {

const std::vector<std::string> patterns = {
    ".*x = (.*), y = (.*), z = (.*), u = (.*), v = (.*)",
    "Index = (.*), (.*), (.*)",
    "Material - Texture path = (.*)",
    "Bone - (.*)",
    ".*vertexID = (.*), weight = (.*)",
    "Node - (.*)",
    "Animation - (.*), duration = (.*)",
    "Node Animation - (.*)",
    ".*time = (.*), x = (.*), y = (.*), z = (.*)",
    ".*time = (.*), w = (.*), x = (.*), y = (.*), z = (.*)",
};

// Carriage returns appear because an ECMAScript dot does not match them, so a group has to stop at
// one. The repeated keys test greedy matching: "Index = 1, 2, 3, 4, 5" gives "1, 2, 3", "4" and
// "5". The line with an embedded null is built with its length, 43, as a plain literal would end
// at the null.
const std::vector<std::string> lines = {
    "",
    "Vertex - x = 0.000000, y = 1.000000, z = 0.000000, u = 0.000000, v = 1.000000",
    "\t\tVertex - x = 1, y = 2, z = 3, u = 4, v = 5, x = 6, y = 7, z = 8, u = 9, v = 10",
    "Vertex - x = 1, y = 2, z = 3, u = 4, v = 5\r",
    "Vertex - x = 1, y = 2\r, z = 3, u = 4, v = 5",
    "x = 1, y = 2, z = 3, u = 4, v = 5\rVertex - x = 6, y = 7, z = 8, u = 9, v = 10\r",
    "Vertex - x = , y = , z = , u = , v = ",
    "Vertex - x = 1, y = 2, z = 3, u = 4",
    "Vertex - x = x = 1, y = 2, y = 3, z = 4, u = 5, v = 6, v = 7",
    std::string("Vertex - x = 1\0, y = 2, z = 3, u = 4, v = 5", 43),
    "Index = 1, 2, 3",
    "Index = 1, 2",
    "Index = 1, 2, 3, 4, 5",
    "  Index = Index = 1, 2, 3",
    "Index = 1, 2\r, 3\rIndex = 4, 5, 6",
    "Material - Texture path = <No Path>",
    "Material - Texture path = textures/a, b.png\r",
    "x Material - Texture path = Material - Texture path = y",
    "Bone - arm - Bone - hand",
    "\tVertex Weight - vertexID = 3, weight = 0.25",
    "Vertex Weight - vertexID = 3, weight = 0.25, weight = 1",
    "Node - root\r",
    "Node Animation - arm",
    "Animation - run, duration = 5, duration = 6",
    "Animation - run",
    "Node Animation - Animation - x, duration = 2",
    "VectorKeyframe - time = 1, x = 2, y = 3, z = 4",
    "VectorKeyframe - time = 1, x = 2, y = 3, z = 4, time = 5, x = 6, y = 7, z = 8",
    "QuaternionKeyframe - time = 1, w = 1, x = 0, y = 0, z = 0",
    "QuaternionKeyframe - time = 1, w = 1, x = 0, y = 0",
    "\r\r, x = 1\r",
};

TEST(PelmoLinePatternTest, YieldsTheGroupsOfAnEcmaScriptSearch)
{
    for (const auto& pattern : patterns) {
        std::regex regex(pattern, std::regex::ECMAScript);
        PelmoLinePattern linePattern(pattern);
        for (const auto& line : lines) {
            std::smatch match;
            bool found = std::regex_search(line, match, regex);
            // A failed search leaves the match without entries, so the expected result is then one
            // empty string per group: three of them for "Index = 1, 2" against the three-group
            // Index pattern.
            std::vector<std::string> expected(match.size() > 0 ? match.size() - 1 : regex.mark_count());
            for (size_t i = 0; found && i < expected.size(); i++) {
                expected[i] = match[i + 1].str();
            }
            EXPECT_EQ(linePattern.search(line), expected) << "pattern: " << pattern << "\nline: " << line;
        }
    }
}

TEST(PelmoLinePatternTest, CountsGroupsAndRefusesOtherPatterns)
{
    EXPECT_EQ(PelmoLinePattern(".*x = (.*), y = (.*)").groupCount(), 2u);
    EXPECT_EQ(PelmoLinePattern("Bone - (.*)").search("Bone - arm"), std::vector<std::string> { "arm" });
    // A group other than (.*) and literal text after the last group are both refused at
    // construction, before any line is searched.
    EXPECT_THROW(PelmoLinePattern("Bone - ([a-z]*)"), std::logic_error);
    EXPECT_THROW(PelmoLinePattern("Bone - (.*) End"), std::logic_error);
}

} // namespace
