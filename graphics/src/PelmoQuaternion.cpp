/*
 * Holds a rotation as four floats and writes it as "w,x,y,z" after depth tabs, with w first as in
 * the constructor.
 */
#include <Pelmo/PelmoQuaternion.h>

#include <sstream>

PelmoQuaternion::PelmoQuaternion(float w, float x, float y, float z)
    : w(w)
    , x(x)
    , y(y)
    , z(z)
{
}

std::shared_ptr<std::string> PelmoQuaternion::serializeIntoString(int depth)
{
    std::ostringstream stream;
    stream << std::string(depth, '\t') << double(w) << "," << double(x) << "," << double(y) << "," << double(z);
    return std::make_shared<std::string>(stream.str());
}
