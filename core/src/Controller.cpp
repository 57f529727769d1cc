/*
 * The default frame step does nothing, so overriding it is optional.
 */
#include <VostrelCore/Controller.h>

namespace VostrelCore {

void Controller::step() { }

} // namespace VostrelCore
