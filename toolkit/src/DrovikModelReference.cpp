/*
 * Keeps a shared model path inside an object, where DrovikUtils::getModelFilePathForObject() reads
 * it.
 */
#include <VostrelEngineGameToolkit/DrovikModelReference.h>

DrovikModelReference::DrovikModelReference(std::shared_ptr<std::string> modelPath)
    : modelPath(std::move(modelPath))
{
}

DrovikModelReference::DrovikModelReference(const DrovikModelReference&)
    : VostrelCore::Object()
{
}
