#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// Names the model file an object is drawn from.
class DrovikModelReference : public VostrelCore::Object {
public:
    explicit DrovikModelReference(std::shared_ptr<std::string> modelPath);
    // Not a copy: a fresh reference with a new UUID, no identifiers and no path.
    DrovikModelReference(const DrovikModelReference&);

    std::shared_ptr<std::string> modelPath;
};
