/*
 * Passes the command line's arguments to the converter and returns its exit status.
 */
#include <VoxmereConvert/Converter.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return VoxmereConvert::Converter(std::cout, std::cerr).run(std::vector<std::string>(argv + 1, argv + argc));
}
