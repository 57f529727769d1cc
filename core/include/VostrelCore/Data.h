#pragma once

#include <memory>
#include <string>

namespace VostrelCore {

// A whole file in memory. The buffer belongs to the Data and is freed with it.
class Data {
public:
    Data() = default;
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    // An empty Data (length 0, no bytes) when the file cannot be opened.
    static std::shared_ptr<Data> fromFilePath(std::shared_ptr<std::string> path);

    long length = 0;
    void* bytes = nullptr;
};

} // namespace VostrelCore
