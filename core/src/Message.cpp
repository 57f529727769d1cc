/*
 * The constructor and getters pass shared pointers along, so a message and its maker refer to the
 * same text.
 */
#include <VostrelCore/Message.h>

namespace VostrelCore {

Message::Message(std::shared_ptr<std::string> title, std::shared_ptr<std::string> text)
    : title(std::move(title))
    , text(std::move(text))
{
}

std::shared_ptr<std::string> Message::getTitle() { return title; }

std::shared_ptr<std::string> Message::getText() { return text; }

} // namespace VostrelCore
