/*
 * Stores a pair of coordinates and identifies the object by uuid, as both class and instance.
 */
#include <VostrelEngineGameToolkit/DrovikStick.h>

DrovikStick::DrovikStick(int x, int y)
    : x(x)
    , y(y)
{
    setClassIdentifier(std::make_shared<std::string>(uuid));
    setInstanceIdentifier(std::make_shared<std::string>(uuid));
}
