/*
 * Moves an object's text to and from files, leaving the text itself to the string methods, whose
 * versions here return null.
 */
#include <Pelmo/PelmoSerializable.h>

#include <fstream>
#include <iterator>

std::shared_ptr<PelmoSerializable> PelmoSerializable::deserializeFromFile(std::shared_ptr<std::string> path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // text.
    std::ifstream file(*path, std::ios::binary);
    auto text = std::make_shared<std::string>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return deserializeFromString(text);
}

std::shared_ptr<std::string> PelmoSerializable::serializeIntoString() { return {}; }

std::shared_ptr<PelmoSerializable> PelmoSerializable::deserializeFromString(std::shared_ptr<std::string>) { return {}; }

void PelmoSerializable::serializeIntoFile(std::shared_ptr<std::string> path)
{
    // Opening empties the file first, so a null text leaves it empty.
    std::ofstream file(*path, std::ios::binary | std::ios::trunc);
    if (auto text = serializeIntoString()) {
        file << *text;
    }
}
