/*
 * Wraps a shared string as a component, named so that DrovikUtils::getText() can find it on the
 * object it is added to.
 */
#include <VostrelEngineGameToolkit/DrovikText.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>

DrovikText::DrovikText(std::shared_ptr<std::string> text)
    : text(std::move(text))
{
    auto identifier = std::make_shared<std::string>(DrovikConstComponentsText);
    setClassIdentifier(identifier);
    setInstanceIdentifier(identifier);
}

DrovikText::DrovikText(const DrovikText&)
    : VostrelCore::Object()
{
}
