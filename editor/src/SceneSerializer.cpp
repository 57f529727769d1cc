#include <Voxmere/SceneSerializer.h>

#include <Voxmere/EditorController.h>
#include <Voxmere/Factory.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <nlohmann/json.hpp>

#include <SDL2/SDL.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>

namespace Voxmere {

namespace {

using Json = nlohmann::json;

// A float position holds every cell up to here exactly.
constexpr std::int64_t cellLimit = 16777216;
// A scene is three levels deep; far deeper texts are refused before printing them recurses that deep.
constexpr int nestingLimit = 256;

struct Range {
    std::int64_t lowest;
    std::int64_t highest;
};
constexpr Range cellRange { -cellLimit, cellLimit };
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

Json parseScene(const std::string& text)
{
    return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= nestingLimit) {
            VostrelCore::Utils::throwRuntimeException("Scene JSON is nested deeper than "
                                                      + std::to_string(nestingLimit) + " levels");
        }
        return true;
    });
}

} // namespace

SceneSerializer::SceneSerializer(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                                 VostrelCore::Utils::SharedNotNullPointer<EditorController> editorController)
    : editorController(editorController.sharedPointer())
    , objectsContext(std::move(objectsContext))
{
}

std::shared_ptr<EditorController> SceneSerializer::editor()
{
    auto editor = editorController.lock();
    if (!editor) {
        VostrelCore::Utils::throwRuntimeException("SceneSerializer: the editor controller is gone");
    }
    return editor;
}

VostrelCore::Utils::SharedNotNullPointer<std::string> SceneSerializer::serialize()
{
    auto context = objectsContext.sharedPointer();
    const auto cursorCube = editor()->cursorCube;
    std::ostringstream text;
    text << "{\"cubes\": [";
    int entriesCount = 0;
    for (int index = 0; index < context->size(); index++) {
        auto object = context->objectAtIndex(index);
        if (object == cursorCube || *object->getInstanceIdentifier() == "camera") {
            continue;
        }
        SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(object)->material->surface;
        auto position = DrovikUtils::getObjectPosition(object);
        if (entriesCount > 0) {
            text << ",";
        }
        Uint8 red, green, blue;
        SDL_GetRGB(getPixel(surface, 0, 0), surface->format, &red, &green, &blue);
        text << "[" << static_cast<int>(position->x) << "," << static_cast<int>(position->y) << ","
             << static_cast<int>(position->z) << "," << int { red } << "," << int { green } << "," << int { blue }
             << "]";
        entriesCount++;
    }
    text << "]}";
    auto serialized = std::make_shared<std::string>(text.str());
    std::cout << "serializedString:" << *serialized << std::endl;
    return VostrelCore::Utils::Shortcuts::toNotNull(serialized);
}

bool SceneSerializer::deserialize(VostrelCore::Utils::SharedNotNullPointer<std::string> text)
{
    bool takenAsWritten = true;
    try {
        Json scene = parseScene(*text.sharedPointer());
        std::cout << "Deserialize JSON: " << scene.dump() << std::endl;
        const Json& cubes = scene["cubes"];
        std::cout << "Deserialized cubes vector: " << cubes.dump() << std::endl;
        takenAsWritten = cubes.is_array();
        int cubeIndex = 0;
        for (const Json& rawCube : cubes) {
            std::cout << "Raw cube: " << rawCube.dump() << std::endl;
            if (rawCube.size() != 6) {
                std::cout << "rawCube.size() = " << rawCube.size();
                takenAsWritten = false;
            } else {
                int values[6];
                bool fits = true;
                for (int entry = 5; entry >= 0 && fits; entry--) {
                    const auto value = entryToInt(rawCube[static_cast<std::size_t>(entry)], entry < 3 ? cellRange : channelRange);
                    fits = value.has_value();
                    values[entry] = value.value_or(0);
                }
                if (fits) {
                    editor()->removeOrAddCubeAt(values[0], values[1], values[2], values[3], values[4], values[5]);
                } else {
                    std::cout << "Cube " << cubeIndex << " skipped: a value is out of range" << std::endl;
                    takenAsWritten = false;
                }
            }
            cubeIndex++;
        }
    } catch (const std::exception& exception) {
        std::cout << exception.what() << std::endl;
        takenAsWritten = false;
    } catch (...) {
        std::cerr << "Caught unknown exception." << std::endl;
        takenAsWritten = false;
    }
    return takenAsWritten;
}

std::uint32_t SceneSerializer::getPixel(SDL_Surface* surface, int x, int y)
{
    return Factory::getPixel(surface, x, y);
}

} // namespace Voxmere
