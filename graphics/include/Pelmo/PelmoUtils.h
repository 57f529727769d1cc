#pragma once

#include <memory>
#include <string>

class PelmoUtils {
public:
    virtual ~PelmoUtils() = default;

    // The characters after the last "." of the path; the whole path when it has none.
    static std::shared_ptr<std::string> filePathExtension(std::shared_ptr<std::string> path);
};
