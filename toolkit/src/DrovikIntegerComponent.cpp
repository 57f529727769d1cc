/*
 * Wraps one int as a component, which DrovikRectangle uses to store its measurements.
 */
#include <VostrelEngineGameToolkit/DrovikIntegerComponent.h>

DrovikIntegerComponent::DrovikIntegerComponent(int value)
    : value(value)
{
}
