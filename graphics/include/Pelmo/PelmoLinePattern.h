#pragma once

#include <string>
#include <string_view>
#include <vector>

// A model text line pattern of the form [.*]LITERAL(.*)LITERAL(.*)...(.*), matched by hand:
// it yields the groups an ECMAScript regex search with greedy groups yields, where "."
// matches any character except line feed and carriage return.
class PelmoLinePattern {
public:
    // Throws std::logic_error for a pattern outside that form.
    explicit PelmoLinePattern(std::string_view pattern);

    // One text per group; all empty when the line does not match.
    std::vector<std::string> search(std::string_view line) const;
    size_t groupCount() const;

private:
    bool startsWithAnything = false;
    // The literal in front of each group.
    std::vector<std::string> literals;
};
