#pragma once

#include <memory>
#include <string>

// Text and file form shared by the serializable value classes.
class PelmoSerializable {
public:
    virtual ~PelmoSerializable() = default;

    // A file that cannot be opened reads as an empty text.
    virtual std::shared_ptr<PelmoSerializable> deserializeFromFile(std::shared_ptr<std::string> path);
    virtual std::shared_ptr<std::string> serializeIntoString();
    // Returns a new object built from the text; this object is not changed.
    virtual std::shared_ptr<PelmoSerializable> deserializeFromString(std::shared_ptr<std::string> text);

    // Failures to open the file are not reported.
    void serializeIntoFile(std::shared_ptr<std::string> path);
};
