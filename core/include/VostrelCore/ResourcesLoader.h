#pragma once

#include <memory>
#include <string>

namespace VostrelCore {

class ResourcesManager;

// Loads what a URL names into a resources manager; concrete loaders override loadURL.
class ResourcesLoader {
public:
    virtual ~ResourcesLoader() = default;
    virtual void loadURL(std::shared_ptr<std::string> url, std::shared_ptr<ResourcesManager> manager);
};

} // namespace VostrelCore
