/*
 * Declares the callbacks by which an objects context tells its listeners about added, updated and
 * removed objects.
 */
#pragma once

#include <VostrelCore/Object.h>

#include <memory>

// A forward declaration is enough for shared pointers in signatures, and including the context's
// header would be circular, since it includes this one.
class DrovikObjectsContext;

// Listener of an objects context. Every notification does nothing unless overridden.
class DrovikObjectContextDelegate {
public:
    virtual ~DrovikObjectContextDelegate() = default;

    virtual void objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext> context,
                                           std::shared_ptr<VostrelCore::Object> object);
    virtual void objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext> context,
                                            std::shared_ptr<VostrelCore::Object> object);
    // Names no object, so a listener that mirrors the scene must drop everything it holds.
    virtual void objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext> context);
    virtual void objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext> context,
                                             std::shared_ptr<VostrelCore::Object> object);
};
