/*
 * Matches a scene text character by character against a single fixed layout and returns nothing at
 * the first deviation. A Scanner moves one cursor through the text: of() takes the opening with
 * it, calls readEntry for each bracketed group of six numbers, then takes the closing brace and
 * checks the rest for white space. The cubes member of the result is a view into the caller's
 * text, so that text must outlive it, and entryAt cuts its pieces from that view.
 */
#include "WrittenSceneText.h"

#include <VoxmereScene/Cell.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace VoxmereFormats {

namespace {

    class Scanner {
    public:
        explicit Scanner(std::string_view text)
            : at(text.data())
            , end(text.data() + text.size())
        {
        }

        bool take(std::string_view expected)
        {
            if (static_cast<std::size_t>(end - at) < expected.size()
                || std::string_view(at, expected.size()) != expected) {
                return false;
            }
            at += expected.size();
            return true;
        }

        bool take(char expected)
        {
            if (at == end || *at != expected) {
                return false;
            }
            at++;
            return true;
        }

        bool number(int& value, std::int64_t lowest, std::int64_t highest)
        {
            const char* digits = at < end && *at == '-' ? at + 1 : at;
            // A zero passes only as a lone digit: "-0" fails because digits has moved past the
            // sign, "01" because another digit follows.
            if (digits == end || *digits < '0' || *digits > '9'
                || (*digits == '0' && (digits != at || (digits + 1 < end && digits[1] >= '0' && digits[1] <= '9')))) {
                return false;
            }
            std::int64_t parsed = 0;
            const auto [next, error] = std::from_chars(at, end, parsed);
            // from_chars stops at the first character that is no digit, so 1.5 or 1e2 would pass
            // as 1 without the look at next. A number too long for 64 bits comes back as an error.
            if (error != std::errc() || parsed < lowest || parsed > highest
                || (next < end && (*next == '.' || *next == 'e' || *next == 'E'))) {
                return false;
            }
            value = static_cast<int>(parsed);
            at = next;
            return true;
        }

        std::size_t offset(std::string_view text) const { return static_cast<std::size_t>(at - text.data()); }

        // Only white space is left.
        bool atEnd() const
        {
            return std::all_of(at, end, [](char character) {
                return character == ' ' || character == '\t' || character == '\n' || character == '\r';
            });
        }

    private:
        const char* at;
        const char* end;
    };

    bool readEntry(Scanner& scanner, WrittenSceneText::Entry& entry)
    {
        if (!scanner.take('[')) {
            return false;
        }
        for (std::size_t value = 0; value < entry.size(); value++) {
            const bool channel = value >= 3;
            if ((value > 0 && !scanner.take(','))
                || !scanner.number(entry[value], channel ? 0 : -VoxmereScene::cellLimit,
                                   channel ? 255 : VoxmereScene::cellLimit)) {
                return false;
            }
        }
        return scanner.take(']');
    }

} // namespace

std::optional<WrittenSceneText> WrittenSceneText::of(std::string_view text)
{
    constexpr std::string_view start = "{\"cubes\": ";
    Scanner scanner(text);
    if (!scanner.take(start) || !scanner.take('[')) {
        return std::nullopt;
    }
    WrittenSceneText written;
    std::vector<Entry>& entries = written.entries;
    // The shortest entry, [0,0,0,0,0,0], and its comma take 14 characters.
    entries.reserve(text.size() / 14);
    if (!scanner.take(']')) {
        // After a comma another entry has to follow, so a trailing comma fails in readEntry at the
        // missing bracket.
        do {
            if (!readEntry(scanner, entries.emplace_back())) {
                return std::nullopt;
            }
        } while (scanner.take(','));
        if (!scanner.take(']')) {
            return std::nullopt;
        }
    }
    // Cut before the closing brace is taken, so the view ends with the array's own bracket. For an
    // empty array the offset is 12 and start has 10 characters, which leaves the two of [].
    written.cubes = text.substr(start.size(), scanner.offset(text) - start.size());
    if (!scanner.take('}') || !scanner.atEnd()) {
        return std::nullopt;
    }
    return written;
}

std::string_view WrittenSceneText::entryAt(std::size_t offset) const
{
    // An entry holds only numbers and commas up to its closing bracket.
    return cubes.substr(offset, cubes.find(']', offset) + 1 - offset);
}

} // namespace VoxmereFormats
