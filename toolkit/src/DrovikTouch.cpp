/*
 * Stores a touch's coordinates under one identifier; copy() rebuilds it from the class identifier,
 * which then serves as both identifiers.
 */
#include <VostrelEngineGameToolkit/DrovikTouch.h>

DrovikTouch::DrovikTouch(std::shared_ptr<std::string> identifier, int x, int y)
    : x(x)
    , y(y)
{
    setClassIdentifier(identifier);
    setInstanceIdentifier(identifier);
}

std::shared_ptr<DrovikTouch> DrovikTouch::copy() { return std::make_shared<DrovikTouch>(getClassIdentifier(), x, y); }
