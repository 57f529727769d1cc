#pragma once

#include <string>

namespace VostrelCommonTraits {

// A resource name in reverse-domain form, such as "com.voxmere.screenshots.perfect.graphics", used as it
// stands as a file name in the working directory. Only letters and dots are allowed.
class Path {
public:
    explicit Path(std::string path);

    std::string path;
};

} // namespace VostrelCommonTraits
