#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// A component holding a model in the graphics library's model text format.
class DrovikSerializedModel : public VostrelCore::Object {
public:
    // Keeps the given string itself, so its creator sees every later append.
    explicit DrovikSerializedModel(std::shared_ptr<std::string> serializedModel);

    void append(std::shared_ptr<std::string> text);
    std::shared_ptr<std::string> serializedModel;

    // Numbering aid for whoever writes vertices into the text.
    int verticesCount = 0;
};
