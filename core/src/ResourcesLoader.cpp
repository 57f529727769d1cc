/*
 * Base fallback that prints a message and ends the process with status 1 instead of loading.
 */
#include <VostrelCore/ResourcesLoader.h>

#include <cstdlib>
#include <iostream>

namespace VostrelCore {

void ResourcesLoader::loadURL(std::shared_ptr<std::string>, std::shared_ptr<ResourcesManager>)
{
    std::cout << "ResourcesLoader: loadURL must be overridden." << std::endl;
    exit(1);
}

} // namespace VostrelCore
