/*
 * Provides do-nothing receivers for the notifications that DrovikObjectsContext sends to its
 * subscribers. Additions, updates and single removals carry the object concerned, while clearing
 * everything arrives as one call without objects. With these bodies an event is simply ignored.
 */
#include <VostrelEngineGameToolkit/DrovikObjectContextDelegate.h>

void DrovikObjectContextDelegate::objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext>,
                                                            std::shared_ptr<VostrelCore::Object>)
{
}

void DrovikObjectContextDelegate::objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext>,
                                                             std::shared_ptr<VostrelCore::Object>)
{
}

void DrovikObjectContextDelegate::objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext>) { }

void DrovikObjectContextDelegate::objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext>,
                                                              std::shared_ptr<VostrelCore::Object>)
{
}
