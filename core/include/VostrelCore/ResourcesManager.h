#pragma once

#include <VostrelCore/Object.h>
#include <VostrelCore/Resource.h>

#include <map>
#include <memory>
#include <string>

namespace VostrelCore {

// Loaded resources by name.
class ResourcesManager : public Object {
public:
    void setResourceWithName(std::shared_ptr<std::string> name, std::shared_ptr<Resource> resource);
    std::shared_ptr<Resource> getResourceByName(std::shared_ptr<std::string> name);
    // Drops the resource whose name sorts first.
    void clear();

private:
    std::map<std::string, std::shared_ptr<Resource>> resources;
};

} // namespace VostrelCore
