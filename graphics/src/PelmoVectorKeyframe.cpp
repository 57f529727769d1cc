/*
 * Writes a position or scaling key as tabs, time and vector: time 2 with vector 1,2,3 gives "2,
 * 1,2,3".
 */
#include <Pelmo/PelmoVectorKeyframe.h>

#include <sstream>

std::shared_ptr<std::string> PelmoVectorKeyframe::serializeIntoString(int depth)
{
    std::ostringstream stream;
    stream << std::string(depth, '\t') << double(time) << ", " << *vector->serializeIntoString();
    return std::make_shared<std::string>(stream.str());
}
