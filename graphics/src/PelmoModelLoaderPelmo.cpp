/*
 * Reads a whole file into a string and has it parsed as a model; a file that cannot be opened is
 * parsed as empty text.
 */
#include <Pelmo/PelmoModelLoaderPelmo.h>

#include <fstream>
#include <iterator>

std::shared_ptr<PelmoModel>
PelmoModelLoaderPelmo::loadModel(std::shared_ptr<std::string> path,
                                 VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary)
{
    std::ifstream file(*path, std::ios::binary);
    auto text = std::make_shared<std::string>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return PelmoModel().deserializeFromString(text, std::move(materialLibrary));
}
