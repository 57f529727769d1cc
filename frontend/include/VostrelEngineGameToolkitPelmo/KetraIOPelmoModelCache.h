#pragma once

#include <Pelmo/PelmoModel.h>
#include <VostrelCommonTraits/PelmoMaterial.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

// Models read from model text, shared between the objects that carry the same text: the text is read once,
// objects that also paint with the same surface material share the model itself, and objects with another
// material get a copy of its meshes. Models with animations are never shared, since each object plays its
// own. A model lives as long as an object holds it.
class KetraIOPelmoModelCache {
public:
    using Reader = std::function<std::shared_ptr<PelmoModel>()>;

    // The shared model for the text and the material (null for none); read calls the reader.
    std::shared_ptr<PelmoModel> modelFor(const std::string& text, const PelmoMaterial* material, const Reader& read);

private:
    using Key = std::pair<std::string, const PelmoMaterial*>;

    std::shared_ptr<PelmoModel> copyOfAnyWithText(const std::string& text);
    void forgetExpired();

    std::map<Key, std::weak_ptr<PelmoModel>> models;
    std::size_t sizeAtLastSweep = 0;
};
