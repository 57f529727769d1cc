#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

namespace VostrelCore {

// A title and a text passed between controllers.
class Message : public Object {
public:
    Message(std::shared_ptr<std::string> title, std::shared_ptr<std::string> text);

    std::shared_ptr<std::string> getTitle();
    std::shared_ptr<std::string> getText();

private:
    std::shared_ptr<std::string> title;
    std::shared_ptr<std::string> text;
};

} // namespace VostrelCore
