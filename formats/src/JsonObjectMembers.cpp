/*
 * Cuts the top-level members of a JSON object out of its text without changing a character, so
 * that numbers, spacing and escapes stay as written. members() moves one position through the
 * text, and the skip methods carry it past a space, key or value; the pieces are what lies between
 * the positions noted on the way.
 */
#include "JsonObjectMembers.h"

namespace VoxmereFormats {

namespace {

    // A walk over text already known to be valid JSON: no check on the way.
    class Scanner {
    public:
        explicit Scanner(std::string_view text)
            : text(text)
        {
        }

        std::vector<JsonMemberText> members()
        {
            if (text.starts_with("\xEF\xBB\xBF")) {
                at = 3;
            }
            skipSpace();
            std::vector<JsonMemberText> found;
            // Text that is not an object gives no members.
            if (at >= text.size() || text[at] != '{') {
                return found;
            }
            at++;
            for (skipSpace(); at < text.size() && text[at] != '}'; skipSpace()) {
                if (text[at] == ',') {
                    at++;
                    skipSpace();
                }
                const std::size_t keyStart = at;
                skipString();
                const std::size_t keyEnd = at;
                skipSpace();
                at++; // the colon
                skipSpace();
                const std::size_t valueStart = at;
                skipValue();
                // The key keeps its quotes and the value its inner spaces: {"a": [1, 2]} gives "a"
                // with quotes and [1, 2]. Repeated keys give an entry each.
                found.push_back({ text.substr(keyStart, keyEnd - keyStart), text.substr(valueStart, at - valueStart) });
            }
            return found;
        }

    private:
        void skipSpace()
        {
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
                at++;
            }
        }

        // From the opening quote to after the closing one.
        void skipString()
        {
            for (at++; at < text.size() && text[at] != '"'; at++) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                at += text[at] == '\\' ? 1 : 0;
            }
            at++;
        }

        void skipValue()
        {
            int depth = 0;
            while (at < text.size()) {
                const char character = text[at];
                if (character == '"') {
                    skipString();
                } else if (character == '{' || character == '[') {
                    depth++;
                    at++;
                } else if (character == '}' || character == ']') {
                    // At depth 0 this bracket closes the object around the value, so it is left
                    // for members() to stop at.
                    if (depth == 0) {
                        return;
                    }
                    depth--;
                    at++;
                } else if (depth == 0
                           && (character == ',' || character == ' ' || character == '\t' || character == '\n'
                               || character == '\r')) {
                    return;
                } else {
                    at++;
                }
                // Tests the character just passed: a string or the outermost bracket ends the
                // value at once, while a number or a word runs on to a comma, space or closing
                // bracket.
                if (depth == 0 && (character == '"' || character == '}' || character == ']')) {
                    return;
                }
            }
        }

        std::string_view text;
        std::size_t at = 0;
    };

} // namespace

std::vector<JsonMemberText> JsonObjectMembers::of(std::string_view text) { return Scanner(text).members(); }

} // namespace VoxmereFormats
