#pragma once

#include <memory>
#include <string>

namespace VostrelEngine::GameToolkit {

// A script as the script engine runs it. Scripts carry no content yet: the source text is not kept.
class Script {
public:
    explicit Script(std::shared_ptr<std::string> source);

    // Always null.
    std::shared_ptr<std::string> source;
};

} // namespace VostrelEngine::GameToolkit
