#pragma once

#include <memory>
#include <string>

#include <Pelmo/MaterialLibrary.h>
#include <VostrelCore/SharedNotNullPointer.h>
#include <Pelmo/PelmoModel.h>

class PelmoModelLoaderPelmo {
public:
    // Reads the whole file as model text; a missing file reads as an empty text.
    static std::shared_ptr<PelmoModel>
    loadModel(std::shared_ptr<std::string> path,
              VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary);
};
