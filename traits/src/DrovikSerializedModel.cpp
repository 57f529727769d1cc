/*
 * Grows a model text in place: the string is shared with the creator, and a null text throws
 * before anything is appended.
 */
#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCore/ThrowRuntimeException.h>

DrovikSerializedModel::DrovikSerializedModel(std::shared_ptr<std::string> serializedModel)
    : serializedModel(std::move(serializedModel))
{
}

void DrovikSerializedModel::append(std::shared_ptr<std::string> text)
{
    if (!text) {
        VostrelCore::Utils::throwRuntimeException("Can't append empty string");
    }
    serializedModel->append(*text);
}
