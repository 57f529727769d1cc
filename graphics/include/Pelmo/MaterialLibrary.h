#pragma once

#include <map>
#include <memory>
#include <string>

#include <VostrelCommonTraits/PelmoMaterial.h>

// Shares one material, and so one loaded image, between every mesh naming the same path.
class MaterialLibrary {
public:
    // The stored material, or an empty pointer.
    std::shared_ptr<PelmoMaterial> materialForPath(std::shared_ptr<std::string> path);
    void setMaterialForPath(std::shared_ptr<PelmoMaterial> material, std::shared_ptr<std::string> path);
    void clear();

    std::map<std::string, std::shared_ptr<PelmoMaterial>> materials;
};
