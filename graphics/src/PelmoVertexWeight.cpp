/*
 * Writes a vertex's number and weight after depth tabs, as in "7,0.5" for vertex 7.
 */
#include <Pelmo/PelmoVertexWeight.h>

#include <sstream>

std::shared_ptr<std::string> PelmoVertexWeight::serializeIntoString(int depth)
{
    std::ostringstream stream;
    stream << std::string(depth, '\t') << vertexID << "," << double(weight);
    return std::make_shared<std::string>(stream.str());
}
