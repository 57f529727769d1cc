#pragma once

#include <VostrelEngineGameToolkitPelmo/KetraIOPelmoModelCache.h>

#include <Pelmo/MaterialLibrary.h>
#include <Pelmo/PelmoObject.h>
#include <VostrelCore/Object.h>

#include <memory>

// Turns a toolkit object with a model into a graphics object keyed by the object's uuid.
class KetraIOPelmoSystemFactory {
public:
    virtual ~KetraIOPelmoSystemFactory() = default;

    // The model comes from the "3D Model" file when there is one, else from the "3D Serialized Model" text;
    // the materials it names are kept in materialLibrary. With a cache, a text is read once and objects with the
    // same text and surface material share one model. Never returns null: every failure throws.
    static std::shared_ptr<PelmoObject> graphicsObjectFrom(std::shared_ptr<VostrelCore::Object> object,
                                                           std::shared_ptr<MaterialLibrary> materialLibrary,
                                                           KetraIOPelmoModelCache* sharedModels = nullptr);
};
