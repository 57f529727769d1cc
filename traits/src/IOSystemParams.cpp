/*
 * Makes copies that ignore their source, by delegating to the default constructor.
 */
#include <VostrelCommonTraits/IOSystemParams.h>

IOSystemParams::IOSystemParams(const IOSystemParams&)
    : IOSystemParams()
{
}
