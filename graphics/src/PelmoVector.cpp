/*
 * Holds three floats and converts them to and from "x,y,z" text.
 */
#include <Pelmo/PelmoVector.h>

#include <sstream>

PelmoVector::PelmoVector(float x, float y, float z)
    : x(x)
    , y(y)
    , z(z)
{
}

std::shared_ptr<std::string> PelmoVector::serializeIntoString()
{
    std::ostringstream stream;
    // The stream's default precision keeps six significant digits, so 0.1234567 is written as
    // 0.123457.
    stream << double(x) << "," << double(y) << "," << double(z);
    return std::make_shared<std::string>(stream.str());
}

std::shared_ptr<PelmoSerializable> PelmoVector::deserializeFromString(std::shared_ptr<std::string> text)
{
    auto vector = std::make_shared<PelmoVector>();
    std::istringstream stream(*text);
    for (float* component : { &vector->x, &vector->y, &vector->z }) {
        // A component that cannot be read becomes 0 and ends the reading: "1.5,2" gives 1.5, 2 and
        // 0. Components after the failed one keep their initial values.
        if (!(stream >> *component)) {
            *component = 0;
            break;
        }
        if (stream.peek() == ',') {
            stream.get();
        }
    }
    return vector;
}

std::shared_ptr<PelmoVector> PelmoVector::copy() const { return std::make_shared<PelmoVector>(x, y, z); }
