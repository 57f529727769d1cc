/*
 * Keeps shared materials by the text of their path; an unknown path gives null, and setting a path
 * again replaces its material.
 */
#include <Pelmo/MaterialLibrary.h>

std::shared_ptr<PelmoMaterial> MaterialLibrary::materialForPath(std::shared_ptr<std::string> path)
{
    auto material = materials.find(*path);
    return material == materials.end() ? nullptr : material->second;
}

void MaterialLibrary::setMaterialForPath(std::shared_ptr<PelmoMaterial> material, std::shared_ptr<std::string> path)
{
    materials[*path] = std::move(material);
}

void MaterialLibrary::clear() { materials.clear(); }
