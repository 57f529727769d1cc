/*
 * Copying a cursor takes nothing from the source: the base starts afresh.
 */
#include <VostrelEngineGameToolkit/DrovikCursor.h>

DrovikCursor::DrovikCursor(const DrovikCursor&)
    : VostrelCore::Object()
{
}
