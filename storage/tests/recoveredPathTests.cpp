/*
 * Compares a table of paths and numbers with the sibling name that recoveredPath builds, as whole
 * strings, so the folder part is checked too.
 */
#include <VoxmereStorage/recoveredPath.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecoveredPath, NamesTheSiblingsOfAFile)
{
    struct Case {
        std::string path;
        int number;
        std::string recovered;
    };
    // The marker goes before the last extension only, and the number shows from 2 on: 0 and 1 both
    // give castle.recovered.json. Neither a dot in a folder's name nor one that starts the file
    // name begins an extension.
    const Case cases[] = {
        { "castle.json", 1, "castle.recovered.json" },
        { "castle.json", 2, "castle.recovered-2.json" },
        { "castle.json", 12, "castle.recovered-12.json" },
        { "castle.json", 0, "castle.recovered.json" },
        { "/home/ana/scenes/castle.json", 3, "/home/ana/scenes/castle.recovered-3.json" },
        { "castle", 1, "castle.recovered" },
        { "castle", 2, "castle.recovered-2" },
        { "/home/ana/v1.2/castle", 1, "/home/ana/v1.2/castle.recovered" },
        { "castle.tar.gz", 1, "castle.tar.recovered.gz" },
        { ".scene", 1, ".scene.recovered" },
        { "castle.recovered.json", 1, "castle.recovered.recovered.json" },
    };
    for (const Case& test : cases) {
        EXPECT_EQ(VoxmereStorage::recoveredPath(test.path, test.number).string(), test.recovered)
            << test.path << " " << test.number;
    }
}

} // namespace
