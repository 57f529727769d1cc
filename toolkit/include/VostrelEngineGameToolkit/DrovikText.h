#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// A "Text" component.
class DrovikText : public VostrelCore::Object {
public:
    explicit DrovikText(std::shared_ptr<std::string> text);
    // Not a copy: a fresh text with a new UUID, no identifiers and no text.
    DrovikText(const DrovikText&);

    std::shared_ptr<std::string> text;
};
