// voxfixtures FOLDER   writes the hand-made .vox files of the end-to-end tests into FOLDER, one NAME.vox each
// Colour index i is (i - 1, 2 (i - 1), 3 (i - 1)).
#include "VoxBytes.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace VoxBytes;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: voxfixtures FOLDER\n");
        return 2;
    }
    const std::vector<std::pair<std::string, std::string>> fixtures {
        // A model of odd size on every axis: its cell floor(size / 2) stands at the translation.
        { "odd-sizes-translated",
          file(size(3, 5, 7) + voxels({ { 0, 0, 0, 1 }, { 2, 4, 6, 2 }, { 1, 2, 3, 3 } }) + transform(0, 1, {})
                   + group(1, { 2 }) + transform(2, 3, { { "_t", "3 -2 5" } }) + shape(3, 0) + palette(),
               200) },
        // Translations add up through groups; two models of different sizes.
        { "nested-groups",
          file(size(2, 2, 2) + voxels({ { 1, 1, 1, 1 } }) + size(3, 3, 3) + voxels({ { 0, 0, 0, 2 } })
                   + transform(0, 1, { { "_t", "1 2 3" } }) + group(1, { 2, 4 })
                   + transform(2, 6, { { "_t", "10 0 -1" } }) + group(6, { 8 }) + transform(8, 9, { { "_t", "0 5 0" } })
                   + shape(9, 0) + transform(4, 5, { { "_t", "-5 0 0" } }) + shape(5, 1) + palette(),
               200) },
    };
    for (const auto& [name, bytes] : fixtures) {
        const std::string path = std::string(argv[1]) + "/" + name + ".vox";
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        if (!out.flush()) {
            std::fprintf(stderr, "voxfixtures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
