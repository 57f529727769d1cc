/*
 * Looks for a live model of the same text and material, then for a live one of the same text to
 * copy, and calls the reader last. The map holds weak pointers, so an entry can outlast its model
 * until a sweep.
 */
#include <VostrelEngineGameToolkitPelmo/KetraIOPelmoModelCache.h>

std::shared_ptr<PelmoModel> KetraIOPelmoModelCache::modelFor(const std::string& text, const PelmoMaterial* material,
                                                             const Reader& read)
{
    Key key(text, material);
    if (auto found = models.find(key); found != models.end()) {
        if (auto model = found->second.lock()) {
            return model;
        }
    }
    auto model = copyOfAnyWithText(text);
    if (!model) {
        model = read();
    }
    // A null or animated model is returned but not stored, so the next request reads again.
    if (model && model->animations.empty()) {
        forgetExpired();
        models[std::move(key)] = model;
    }
    return model;
}

std::shared_ptr<PelmoModel> KetraIOPelmoModelCache::copyOfAnyWithText(const std::string& text)
{
    // Keys of one text sit together, ordered by material.
    for (auto entry = models.lower_bound(Key(text, nullptr)); entry != models.end() && entry->first.first == text;
         ++entry) {
        auto original = entry->second.lock();
        if (!original) {
            continue;
        }
        // This copies the mesh pointers, so the meshes are copied as well; otherwise a new
        // material on the copy would show on the original.
        auto copy = std::make_shared<PelmoModel>(*original);
        for (auto& mesh : copy->meshes) {
            mesh = std::make_shared<PelmoMesh>(*mesh);
        }
        return copy;
    }
    return nullptr;
}

void KetraIOPelmoModelCache::forgetExpired()
{
    // Sweeping whenever the map has doubled keeps the cost of each addition constant on average.
    if (models.size() < 2 * sizeAtLastSweep + 16) {
        // With 10 entries after the last sweep, the next one waits for 36.
        return;
    }
    std::erase_if(models, [](const auto& entry) { return entry.second.expired(); });
    sizeAtLastSweep = models.size();
}
