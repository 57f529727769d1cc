#pragma once

#include <Pelmo/PelmoSerializable.h>

class PelmoVector : public PelmoSerializable {
public:
    PelmoVector() = default;
    PelmoVector(float x, float y, float z);

    // X "," Y "," Z with six significant digits, no spaces.
    std::shared_ptr<std::string> serializeIntoString() override;
    // Reads x, y, z; a component that cannot be read is 0, and so are all after it.
    std::shared_ptr<PelmoSerializable> deserializeFromString(std::shared_ptr<std::string> text) override;

    std::shared_ptr<PelmoVector> copy() const;

    float x = 0;
    float y = 0;
    float z = 0;
};
