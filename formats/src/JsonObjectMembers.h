#pragma once

#include <string_view>
#include <vector>

namespace VoxmereFormats {

struct JsonMemberText {
    std::string_view key;
    std::string_view value;
};

// The members of a JSON object as the text has them, found without parsing their values.
class JsonObjectMembers {
public:
    // text: valid JSON. Every member of its top-level object, key and value as written, in order, as parts
    // of text; nothing when the text is not an object.
    static std::vector<JsonMemberText> of(std::string_view text);
};

} // namespace VoxmereFormats
