/*
 * Matches lines against a small subset of regular expressions: pieces of plain text, each followed
 * by a (.*) group, with an optional .* in front. The constructor cuts a pattern into its literals,
 * and search() places those literals in a line and returns the text between them.
 */
#include <Pelmo/PelmoLinePattern.h>

#include <stdexcept>

namespace {

// Compile-time constants, so patterns at namespace scope elsewhere can be built before main()
// whatever the initialization order.
constexpr std::string_view anything = ".*";
constexpr std::string_view group = "(.*)";

} // namespace

PelmoLinePattern::PelmoLinePattern(std::string_view pattern)
{
    if (pattern.starts_with(anything) && !pattern.starts_with(group)) {
        startsWithAnything = true;
        pattern.remove_prefix(anything.size());
    }
    // ".*vertexID = (.*), weight = (.*)" leaves the literals "vertexID = " and ", weight = ", one
    // for each group.
    while (!pattern.empty()) {
        auto end = pattern.find(group);
        if (end == std::string_view::npos) {
            throw std::logic_error("PelmoLinePattern: pattern must end with a group: " + std::string(pattern));
        }
        auto literal = pattern.substr(0, end);
        if (literal.find_first_of(".*+?()[]{}|^$\\") != std::string_view::npos) {
            throw std::logic_error("PelmoLinePattern: only plain text between groups: " + std::string(literal));
        }
        literals.emplace_back(literal);
        pattern.remove_prefix(end + group.size());
    }
}

size_t PelmoLinePattern::groupCount() const { return literals.size(); }

// A line that does not match yields groupCount() empty strings, not an exception, so callers must
// expect empty groups.
std::vector<std::string> PelmoLinePattern::search(std::string_view line) const
{
    const size_t count = literals.size();
    std::vector<std::string> groups(count);
    // "." stops at a carriage return, so a match lies within one stretch between them.
    size_t stretchBegin = 0;
    while (stretchBegin <= line.size()) {
        size_t stretchEnd = std::min(line.find_first_of("\r\n", stretchBegin), line.size());
        auto stretch = line.substr(stretchBegin, stretchEnd - stretchBegin);

        // Greedy groups put every literal after the first as far right as the rest allows.
        std::vector<size_t> starts(count);
        size_t limit = stretch.size();
        bool fits = true;
        // In "Index = 1, 2, 3" the last ", " is placed at 12 and the one before it at 9, which
        // leaves the groups 1, 2 and 3.
        for (size_t i = count; i-- > 1;) {
            // Tested first because the subtraction below is unsigned and would wrap.
            if (limit < literals[i].size()) {
                fits = false;
                break;
            }
            starts[i] = stretch.rfind(literals[i], limit - literals[i].size());
            if (starts[i] == std::string_view::npos) {
                fits = false;
                break;
            }
            limit = starts[i];
        }
        if (fits && count > 0 && limit >= literals[0].size()) {
            // A leading ".*" is greedy too; without it the search takes the leftmost start.
            starts[0] = startsWithAnything ? stretch.rfind(literals[0], limit - literals[0].size())
                                           : stretch.find(literals[0]);
            if (starts[0] != std::string_view::npos && starts[0] + literals[0].size() <= limit) {
                for (size_t i = 0; i < count; i++) {
                    size_t begin = starts[i] + literals[i].size();
                    size_t end = i + 1 < count ? starts[i + 1] : stretch.size();
                    groups[i] = std::string(stretch.substr(begin, end - begin));
                }
                return groups;
            }
        }
        stretchBegin = stretchEnd + 1;
    }
    return groups;
}
