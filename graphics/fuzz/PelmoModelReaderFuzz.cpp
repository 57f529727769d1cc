// Any text must read into a model or fail with an exception; never crash or corrupt memory.
#include <Pelmo/PelmoModel.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader echoes every line; keep the fuzzer's own output readable.
    std::cout.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = std::make_shared<std::string>(reinterpret_cast<const char*>(data), size);
    try {
        auto model = PelmoModel().deserializeFromString(text, std::make_shared<MaterialLibrary>());
        model->serializeIntoString();
    } catch (const std::exception&) {
        // Malformed texts are reported to the caller; that is the expected outcome.
    }
    return 0;
}
