#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <string_view>
#include <vector>

namespace VoxmereFormats {

// The members of a JSON object as the text has them, found without parsing their values.
class JsonObjectMembers {
public:
    // text: valid JSON. Every member of its top-level object, key and value as written, in order; nothing
    // when the text is not an object.
    static std::vector<OtherPart> of(std::string_view text);
};

} // namespace VoxmereFormats
