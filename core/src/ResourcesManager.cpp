/*
 * Keeps shared resources under the text of their name, not the name's pointer, so storing under an
 * equal name replaces the earlier resource; looking up a name that was not stored gives null.
 */
#include <VostrelCore/ResourcesManager.h>

#include <iostream>

namespace VostrelCore {

void ResourcesManager::setResourceWithName(std::shared_ptr<std::string> name, std::shared_ptr<Resource> resource)
{
    std::cout << "setResourceByName: " << *name << std::endl;
    resources[*name] = std::move(resource);
}

std::shared_ptr<Resource> ResourcesManager::getResourceByName(std::shared_ptr<std::string> name)
{
    auto entry = resources.find(*name);
    return entry == resources.end() ? nullptr : entry->second;
}

void ResourcesManager::clear()
{
    if (!resources.empty()) {
        resources.erase(resources.begin());
    }
}

} // namespace VostrelCore
