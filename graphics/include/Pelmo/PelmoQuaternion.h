#pragma once

#include <memory>
#include <string>

class PelmoQuaternion {
public:
    PelmoQuaternion(float w, float x, float y, float z);
    virtual ~PelmoQuaternion() = default;

    // depth tabs, then W "," X "," Y "," Z, no line feed.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    float w;
    float x;
    float y;
    float z;
};
