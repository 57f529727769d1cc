/*
 * Reads a whole file in one go: it measures the file by seeking to its end, then fills a malloc
 * buffer of that size. A path that cannot be opened and an empty file both give length 0, but a
 * short read throws.
 */
#include <VostrelCore/Data.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace VostrelCore {

Data::~Data() { free(bytes); }

std::shared_ptr<Data> Data::fromFilePath(std::shared_ptr<std::string> path)
{
    auto data = std::make_shared<Data>();
    std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path->c_str(), "rb"), fclose);
    if (!file) {
        return data;
    }
    fseek(file.get(), 0, SEEK_END);
    long length = ftell(file.get());
    fseek(file.get(), 0, SEEK_SET);
    // A directory opens but has no position at its end.
    data->length = length < 0 ? 0 : length;
    if (data->length == 0) {
        return data;
    }
    void* buffer = malloc(data->length);
    if (!buffer) {
        return data;
    }
    size_t read = fread(buffer, 1, data->length, file.get());
    if (read != static_cast<size_t>(data->length)) {
        // The buffer is not in data yet, so its destructor would not free it when the exception
        // leaves.
        free(buffer);
        Utils::throwRuntimeException("VostrelCore::Data read from file: " + *path + " - read " + std::to_string(read)
                                     + " of " + std::to_string(data->length) + " bytes");
    }
    data->bytes = buffer;
    return data;
}

} // namespace VostrelCore
