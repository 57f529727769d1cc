/*
 * Finds and reads fixture files under TEST_DATA_DIR and parses model text against a material
 * library.
 */
#pragma once

#include <Pelmo/MaterialLibrary.h>
#include <Pelmo/PelmoModel.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace PelmoTests {

inline std::string fixturePath(const std::string& name) { return std::string(TEST_DATA_DIR) + "/" + name; }

inline std::string fixtureText(const std::string& name)
{
    // Binary mode keeps line endings as stored. A file that cannot be opened gives an empty
    // string.
    std::ifstream file(fixturePath(name), std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// The default library is made anew at each call.
inline std::shared_ptr<PelmoModel> readModel(const std::string& text, std::shared_ptr<MaterialLibrary> library
                                                                      = std::make_shared<MaterialLibrary>())
{
    return PelmoModel().deserializeFromString(std::make_shared<std::string>(text), library);
}

} // namespace PelmoTests
