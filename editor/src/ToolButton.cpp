#include <Voxmere/ToolButton.h>

#include <VoxmereEditing/ToolTable.h>

#include <algorithm>
#include <cctype>

namespace Voxmere {

namespace {

    std::vector<std::string> split(const std::string& text, const std::string& separator)
    {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
            parts.push_back(text.substr(from, at - from));
            from = at + separator.size();
        }
        parts.push_back(text.substr(from));
        return parts;
    }

    // "Ctrl+z" as "Ctrl+Z", "b" as "B".
    std::string writtenKey(const std::string& key)
    {
        std::string text = key;
        if (const auto last = text.find_last_of('+') == std::string::npos ? 0 : text.find_last_of('+') + 1;
            text.size() == last + 1) {
            text[last] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[last])));
        }
        return text;
    }

    // The help line's parts for count keys, each in short: "hide / show the ground grid / shade corners or not"
    // for two is "hide / show the ground grid" and "shade corners or not"; what follows a colon is the detail.
    std::vector<std::string> labelsOf(const std::string& help, std::size_t count)
    {
        std::string brief = help.substr(0, std::min(help.find(": "), help.find(" (")));
        std::vector<std::string> labels;
        for (const char* separator : { "; ", " / " }) {
            if (auto parts = split(brief, separator); parts.size() >= count && count > 1) {
                // The first key takes the parts that the others leave.
                while (parts.size() > count) {
                    parts[0] += separator + parts[1];
                    parts.erase(parts.begin() + 1);
                }
                return parts;
            }
        }
        return std::vector<std::string>(count, brief);
    }

} // namespace

std::vector<ToolButton> ToolButton::ofToolTable()
{
    std::vector<ToolButton> buttons;
    const auto& rows = VoxmereEditing::ToolTable::rows();
    // A help line names the keys of its row and the rows after it that have none of their own ("F / H").
    for (std::size_t first = 0; first < rows.size(); first++) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].helpKeys.empty() && !rows[end].keys.empty()) {
            end++;
        }
        const auto& selectColor = *VoxmereEditing::ToolTable::forKey("1");
        if (rows[first].keys.empty() || !rows[first].action || &rows[first] == &selectColor) {
            continue;
        }
        const auto labels = labelsOf(rows[first].help, end - first);
        for (std::size_t row = first; row < end; row++) {
            const auto& key = rows[row].keys.front();
            buttons.push_back({ key, writtenKey(key), labels[row - first] });
        }
        first = end - 1;
    }
    return buttons;
}

} // namespace Voxmere
