#include <VoxmereConvert/Converter.h>

#include <emscripten.h>

#include <iostream>

// The page's downloads in other formats: the scene file converted as voxmere-convert would, into a file of the
// page's memory. Returns the converter's exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int exportScene(const char* input, const char* output)
{
    VoxmereConvert::Converter converter(std::cout, std::cerr);
    return converter.run({ input, output });
}
