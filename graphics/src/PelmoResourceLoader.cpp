/*
 * Gets models from a file or from text already in memory. Files pass a check of their extension
 * before PelmoModelLoaderPelmo reads them; serialized models go straight to PelmoModel's own
 * reader.
 */
#include <Pelmo/PelmoResourceLoader.h>

#include <Pelmo/PelmoModelLoaderPelmo.h>
#include <Pelmo/PelmoUtils.h>

#include <iostream>
#include <stdexcept>

std::shared_ptr<PelmoModel>
PelmoResourceLoader::loadResource(std::shared_ptr<std::string> path,
                                  VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary)
{
    auto extension = PelmoUtils::filePathExtension(path);
    // The comparison is case-sensitive, and any other extension ends in a logic_error. A path
    // without a point counts as its own extension here.
    if (*extension != "pelmomodel") {
        std::cout << "PelmoResourceLoader: Could not load file: " << *path << std::endl;
        std::cout << "PelmoResourceLoader: Unknown file format: " << *extension << std::endl;
        throw std::logic_error("PelmoResourceLoader: unknown file format, stop");
    }
    return PelmoModelLoaderPelmo::loadModel(path, std::move(materialLibrary));
}

std::shared_ptr<PelmoModel>
PelmoResourceLoader::deserializeModel(std::shared_ptr<DrovikSerializedModel> serializedModel,
                                      VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary)
{
    return PelmoModel().deserializeFromString(serializedModel->serializedModel, std::move(materialLibrary));
}
