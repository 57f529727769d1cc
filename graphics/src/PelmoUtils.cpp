/*
 * Takes what follows the last point: "a.b.txt" gives "txt", and "box" gives "box".
 */
#include <Pelmo/PelmoUtils.h>

std::shared_ptr<std::string> PelmoUtils::filePathExtension(std::shared_ptr<std::string> path)
{
    auto point = path->rfind('.');
    return std::make_shared<std::string>(point == std::string::npos ? *path : path->substr(point + 1));
}
