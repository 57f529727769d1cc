#include <VoxmereFormats/JsonSceneReader.h>

#include "JsonObjectMembers.h"
#include "JsonSceneModels.h"
#include "WrittenSceneText.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

namespace {

    using Json = nlohmann::json;

    // A scene is three levels deep; far deeper texts are refused before printing them recurses that deep.
    constexpr int nestingLimit = 256;

    // The log's lines go out in writes of about this many bytes: a large scene writes a line for every entry.
    constexpr std::size_t logChunkBytes = 1 << 16;

    struct Range {
        std::int64_t lowest;
        std::int64_t highest;
    };
    constexpr Range cellRange { -VoxmereScene::cellLimit, VoxmereScene::cellLimit };
    constexpr Range channelRange { INT_MIN, INT_MAX };

    // Empty when the value does not fit the range; non-numbers raise the library's own type error. Fractions
    // are truncated toward zero and booleans count as 0 and 1.
    std::optional<int> entryToInt(const Json& entry, Range range)
    {
        switch (entry.type()) {
        case Json::value_t::number_integer: {
            const auto value = entry.get<std::int64_t>();
            if (value < range.lowest || value > range.highest) {
                return std::nullopt;
            }
            return static_cast<int>(value);
        }
        case Json::value_t::number_unsigned: {
            const auto value = entry.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(range.highest)) {
                return std::nullopt;
            }
            return static_cast<int>(value);
        }
        case Json::value_t::number_float: {
            const double value = std::trunc(entry.get<double>());
            if (!(value >= static_cast<double>(range.lowest) && value <= static_cast<double>(range.highest))) {
                return std::nullopt;
            }
            return static_cast<int>(value);
        }
        default:
            return entry.get<int>();
        }
    }

    using Values = std::array<int, 6>;

    // x, y, z, red, green, blue, converted from the last to the first; empty when one is out of range, which
    // leaves the ones before it unconverted.
    std::optional<Values> readEntry(const Json& rawCube)
    {
        Values values {};
        for (int entry = 5; entry >= 0; entry--) {
            const auto value
                = entryToInt(rawCube[static_cast<std::size_t>(entry)], entry < 3 ? cellRange : channelRange);
            if (!value) {
                return std::nullopt;
            }
            values[static_cast<std::size_t>(entry)] = *value;
        }
        return values;
    }

    // The value was an integer, and for a channel one from 0 to 255.
    bool takenAsWritten(const Json& value, int converted, bool channel)
    {
        const bool integer = value.is_number_integer()
                             || (value.is_number_float() && value.get<double>() == static_cast<double>(converted));
        return integer && (!channel || (converted >= 0 && converted <= 255));
    }

    // Three values from first on, as written and as taken; empty when each is taken as written.
    std::string conversion(const Json& rawCube, const Values& values, std::size_t first, bool channel)
    {
        bool changed = false;
        for (std::size_t entry = first; entry < first + 3; entry++) {
            changed = changed || !takenAsWritten(rawCube[entry], values[entry], channel);
        }
        if (!changed) {
            return "";
        }
        std::string written;
        std::string taken;
        for (std::size_t entry = first; entry < first + 3; entry++) {
            const char* comma = entry > first ? "," : "";
            written += comma + rawCube[entry].dump();
            taken += comma + std::to_string(channel ? values[entry] & 0xFF : values[entry]);
        }
        return written + " taken as " + taken;
    }

    Json parseScene(std::string_view text)
    {
        return Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t event, Json&) {
            if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
                && depth >= nestingLimit) {
                VostrelCore::Utils::throwRuntimeException("Scene JSON is nested deeper than "
                                                          + std::to_string(nestingLimit) + " levels");
            }
            return true;
        });
    }

    // One reading of one text.
    class Reading {
    public:
        Reading(std::ostream* log, const JsonSceneReader::EntryTaken& entryTaken)
            : log(log)
            , entryTaken(entryTaken)
        {
        }

        SceneReading read(std::string_view text)
        {
            try {
                if (const auto written = WrittenSceneText::of(text)) {
                    readWritten(*written);
                } else {
                    readScene(parseScene(text), text);
                }
            } catch (const std::exception& exception) {
                say(exception.what());
                result.finished = false;
            } catch (...) {
                writeLog();
                std::cerr << "Caught unknown exception." << std::endl;
                result.notes.push_back("Caught unknown exception.");
                result.finished = false;
            }
            writeLog();
            return std::move(result);
        }

    private:
        // The text is its own compact JSON, but for the space after "cubes":, and each entry is its own.
        void readWritten(const WrittenSceneText& written)
        {
            if (log) {
                logLine({ "Deserialize JSON: {\"cubes\":", written.cubes, "}" });
                logLine({ "Deserialized cubes vector: ", written.cubes });
            }
            std::size_t offset = 1;
            for (std::size_t index = 0; index < written.entries.size(); index++) {
                if (log) {
                    const std::string_view entry = written.entryAt(offset);
                    logLine({ "Raw cube: ", entry });
                    offset += entry.size() + 1;
                }
                take(nullptr, written.entries[index], static_cast<int>(index));
            }
        }

        void readScene(Json scene, std::string_view text)
        {
            trace("Deserialize JSON: ", scene);
            if (scene.is_object()) {
                keepOtherMembers(text);
                readModels(scene);
            }
            const Json& cubes = scene["cubes"];
            trace("Deserialized cubes vector: ", cubes);
            int index = 0;
            for (const Json& rawCube : cubes) {
                trace("Raw cube: ", rawCube);
                readCube(rawCube, index++);
            }
            // The elements of another value are taken as the editor has always taken them, but no scene file holds one.
            if (!cubes.is_array()) {
                result.notes.push_back("The scene has no \"cubes\" array");
                result.finished = false;
            }
        }

        // The members besides "cubes" go into the reading as written; a key given twice is reported, as the
        // parse keeps only its last value.
        void keepOtherMembers(std::string_view text)
        {
            std::vector<std::string> keys;
            std::map<std::string, int> uses;
            for (const JsonMemberText& member : JsonObjectMembers::of(text)) {
                const std::string key = Json::parse(member.key).get<std::string>();
                if (uses[key]++ == 0) {
                    keys.push_back(key);
                }
                if (key != "cubes" && key != JsonSceneModels::modelsKey && key != JsonSceneModels::cubeModelsKey) {
                    result.otherParts.push_back({ std::string(member.key), std::string(member.value) });
                }
            }
            for (const std::string& key : keys) {
                if (uses[key] > 1) {
                    say("The key " + Json(key).dump() + " appears " + std::to_string(uses[key])
                        + " times; only the last one is read");
                }
            }
        }

        // A file without models is one model, as is one whose models cannot be read: its cubes are all there.
        void readModels(const Json& scene)
        {
            const auto models = scene.find(JsonSceneModels::modelsKey);
            const auto cubeModels = scene.find(JsonSceneModels::cubeModelsKey);
            if (models == scene.end() && cubeModels == scene.end()) {
                return;
            }
            const auto cubes = scene.find("cubes");
            try {
                entryModels = JsonSceneModels::read(
                    models == scene.end() ? Json() : *models, cubeModels == scene.end() ? Json() : *cubeModels,
                    cubes != scene.end() && cubes->is_array() ? cubes->size() : 0, result.scene);
            } catch (const std::exception& exception) {
                say(std::string(exception.what()) + "; every cube is read into one model");
            }
        }

        void readCube(const Json& rawCube, int index)
        {
            if (rawCube.size() != 6) {
                if (log) {
                    logged += "rawCube.size() = " + std::to_string(rawCube.size());
                }
                result.notes.push_back(nameOf(index) + " skipped: it has " + std::to_string(rawCube.size())
                                       + " values, not 6");
                return;
            }
            const auto values = readEntry(rawCube);
            if (!values) {
                say(nameOf(index) + " skipped: a value is out of range");
                return;
            }
            take(&rawCube, *values, index);
        }

        // rawCube: null for an entry taken as written.
        void take(const Json* rawCube, const Values& values, int index)
        {
            const JsonSceneEntry entry { index,
                                         { { values[0], values[1], values[2] },
                                           { static_cast<std::uint8_t>(values[3]), static_cast<std::uint8_t>(values[4]),
                                             static_cast<std::uint8_t>(values[5]) } },
                                         result.scene.contains({ values[0], values[1], values[2] }) };
            reportChanges(rawCube, values, entry);
            if (entryTaken) {
                // The taker may write to the log's stream too.
                writeLog();
                entryTaken(entry);
            }
            const auto model = static_cast<std::size_t>(index) < entryModels.size()
                                   ? entryModels[static_cast<std::size_t>(index)]
                                   : VoxmereScene::Model::first;
            if (entry.removes) {
                result.scene.remove(entry.cube.cell);
            } else if (model == VoxmereScene::Model::first) {
                result.scene.place(entry.cube);
            } else {
                result.scene.take({ entry.cube.cell, std::nullopt, entry.cube.color, model });
            }
        }

        // One line for the entry when it is not taken as written: a converted cell or colour, a removal.
        void reportChanges(const Json* rawCube, const Values& values, const JsonSceneEntry& entry)
        {
            std::vector<std::string> changes;
            if (const std::string cell = rawCube ? conversion(*rawCube, values, 0, false) : ""; !cell.empty()) {
                changes.push_back("cell " + cell);
            }
            if (entry.removes) {
                const VoxmereScene::Cell& at = entry.cube.cell;
                changes.push_back("removes the cube at " + std::to_string(at.x) + "," + std::to_string(at.y) + ","
                                  + std::to_string(at.z) + " that another entry placed");
            } else if (const std::string color = rawCube ? conversion(*rawCube, values, 3, true) : ""; !color.empty()) {
                changes.push_back("colour " + color);
            }
            if (changes.empty()) {
                return;
            }
            std::string line = nameOf(entry.index);
            for (std::size_t change = 0; change < changes.size(); change++) {
                line += (change ? "; " : " ") + changes[change];
            }
            say(line);
        }

        static std::string nameOf(int index) { return "Cube " + std::to_string(index); }

        void trace(const char* label, const Json& value)
        {
            if (log) {
                logLine({ label, value.dump() });
            }
        }

        void say(const std::string& note)
        {
            if (log) {
                logLine({ note });
            }
            result.notes.push_back(note);
        }

        // The parts and a line end, kept for the next write to the log.
        void logLine(std::initializer_list<std::string_view> parts)
        {
            for (const std::string_view part : parts) {
                logged += part;
            }
            logged += '\n';
            if (logged.size() >= logChunkBytes) {
                writeLog();
            }
        }

        void writeLog()
        {
            if (log && !logged.empty()) {
                log->write(logged.data(), static_cast<std::streamsize>(logged.size()));
                log->flush();
                logged.clear();
            }
        }

        std::ostream* log;
        // Log lines not yet written.
        std::string logged;
        const JsonSceneReader::EntryTaken& entryTaken;
        // The model of each entry of "cubes", by its index; none for a scene of one model.
        std::vector<VoxmereScene::ModelId> entryModels;
        SceneReading result;
    };

} // namespace

JsonSceneReader::JsonSceneReader(std::ostream& log)
    : log(&log)
{
}

SceneReading JsonSceneReader::read(std::string_view text, const EntryTaken& entryTaken) const
{
    return Reading(log, entryTaken).read(text);
}

} // namespace VoxmereFormats
