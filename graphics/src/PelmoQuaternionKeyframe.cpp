/*
 * Writes a rotation key as depth tabs, the time and the quaternion, which gets depth 0 to keep
 * tabs out of the line.
 */
#include <Pelmo/PelmoQuaternionKeyframe.h>

#include <sstream>

std::shared_ptr<std::string> PelmoQuaternionKeyframe::serializeIntoString(int depth)
{
    std::ostringstream stream;
    stream << std::string(depth, '\t') << time << ", " << *quaternion->serializeIntoString(0);
    return std::make_shared<std::string>(stream.str());
}
