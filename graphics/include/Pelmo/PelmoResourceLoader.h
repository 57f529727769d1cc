/*
 * Turns a model file or an already serialized model into a PelmoModel. Both entry points are
 * static, so no loader object is needed, and the caller supplies the material library each time.
 */
#pragma once

#include <memory>
#include <string>

#include <Pelmo/MaterialLibrary.h>
#include <VostrelCore/SharedNotNullPointer.h>
#include <Pelmo/PelmoModel.h>
#include <VostrelCommonTraits/DrovikSerializedModel.h>

class PelmoResourceLoader {
public:
    virtual ~PelmoResourceLoader() = default;

    // Loads a "pelmomodel" file; throws std::logic_error for any other extension.
    static std::shared_ptr<PelmoModel>
    loadResource(std::shared_ptr<std::string> path,
                 VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary);
    // Starts from an object in memory, so no path or extension is checked.
    static std::shared_ptr<PelmoModel>
    deserializeModel(std::shared_ptr<DrovikSerializedModel> serializedModel,
                     VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary);
};
