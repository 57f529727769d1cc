#include <Voxmere/ToolButton.h>

#include <VoxmereEditing/ToolTable.h>

#include <algorithm>
#include <cctype>
#include <map>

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
        for (const char* separator : { " / ", "; " }) {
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
    const auto& rows = VoxmereEditing::ToolTable::rows();
    // A help line names its keys ("F / H / Shift+H", "F12, Shift+F12") and says what each does in as many parts.
    std::map<std::string, std::string> labels;
    std::string help;
    for (const auto& row : rows) {
        if (row.help.empty()) {
            continue;
        }
        help = row.help;
        auto keys = split(row.helpKeys, " / ");
        if (keys.size() == 1 && labelsOf(row.help, split(keys[0], ", ").size()).size() > 1) {
            keys = split(keys[0], ", ");
        }
        const auto parts = labelsOf(row.help, keys.size());
        for (std::size_t index = 0; index < keys.size(); index++) {
            for (const auto& key : split(keys[index], ", ")) {
                labels.emplace(key, parts[index]);
            }
        }
    }
    std::vector<ToolButton> buttons;
    const auto* selectColor = VoxmereEditing::ToolTable::forKey("1");
    help.clear();
    for (const auto& row : rows) {
        help = row.help.empty() ? help : row.help;
        if (row.keys.empty() || !row.action || &row == selectColor) {
            continue;
        }
        const auto& key = row.keys.front();
        const auto written = writtenKey(key);
        const auto found = labels.find(written);
        // A key its help line does not name is told apart by its name.
        buttons.push_back(
            { key, written, found != labels.end() ? found->second : written + "  " + labelsOf(help, 1).front() });
    }
    return buttons;
}

} // namespace Voxmere
