#include <VoxmereFormats/CameraMember.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace VoxmereFormats {

namespace {

    using Json = nlohmann::json;

    constexpr double degreesPerRadian = 57.29577951308232;
    // As far as a cube may stand, and some: a float holds it, and the camera's sums with it stay finite.
    constexpr double farthest = 1e8;

    // Three finite numbers, or none.
    std::optional<std::array<double, 3>> vectorOf(const Json& value)
    {
        if (!value.is_array() || value.size() != 3) {
            return std::nullopt;
        }
        std::array<double, 3> vector {};
        for (std::size_t axis = 0; axis < 3; axis++) {
            if (!value[axis].is_number() || !std::isfinite(value[axis].get<double>())) {
                return std::nullopt;
            }
            vector[axis] = value[axis].get<double>();
        }
        return vector;
    }

} // namespace

std::string CameraMember::write(const Kept& kept)
{
    const glm::vec3 at = kept.camera.position;
    const glm::vec3 looking = kept.camera.front();
    Json member = Json::object();
    member["view"] = kept.orbit ? "orbit" : "fly";
    member["position"] = { at.x, at.y, at.z };
    member["direction"] = { looking.x, looking.y, looking.z };
    return member.dump();
}

std::optional<CameraMember::Kept> CameraMember::read(std::string_view value)
{
    const Json member = Json::parse(value, nullptr, false);
    if (!member.is_object() || member.size() != 3 || !member.contains("view") || !member["view"].is_string()) {
        return std::nullopt;
    }
    const auto view = member["view"].get<std::string>();
    const auto position = member.contains("position") ? vectorOf(member["position"]) : std::nullopt;
    const auto direction = member.contains("direction") ? vectorOf(member["direction"]) : std::nullopt;
    if ((view != "fly" && view != "orbit") || !position || !direction) {
        return std::nullopt;
    }
    const auto [x, y, z] = *direction;
    const double length = std::sqrt(x * x + y * y + z * z);
    const bool placeable = std::all_of(position->begin(), position->end(),
                                       [](double coordinate) { return std::abs(coordinate) <= farthest; });
    if (length == 0 || !std::isfinite(length) || !placeable) {
        return std::nullopt;
    }
    Kept kept;
    kept.orbit = view == "orbit";
    kept.camera.position = { static_cast<float>((*position)[0]), static_cast<float>((*position)[1]),
                             static_cast<float>((*position)[2]) };
    // The inverse of the camera's front: a yaw of -90 looks along +x, a greater pitch looks down.
    // Within -180 to 180, where the keypad's views have theirs.
    const double yaw = -90 - std::atan2(z, x) * degreesPerRadian;
    kept.camera.yaw = static_cast<float>(yaw <= -180 ? yaw + 360 : yaw);
    // Plus zero, so that a level view reads as a pitch of 0, not -0.
    kept.camera.pitch = std::clamp(static_cast<float>(-std::asin(y / length) * degreesPerRadian),
                                   -VoxmereScene::Camera::pitchLimit, VoxmereScene::Camera::pitchLimit)
                        + 0.0f;
    return kept;
}

} // namespace VoxmereFormats
