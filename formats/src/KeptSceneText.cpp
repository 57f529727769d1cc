#include <VoxmereFormats/KeptSceneText.h>

#include <VoxmereFormats/JsonSceneWriter.h>

#include "writeSceneEntry.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>

namespace VoxmereFormats {

namespace {

    constexpr std::string_view opening = "{\"cubes\": [";

    // A step of this many changes, and at least a quarter as many as the scene holds after it, makes the text anew:
    // writing the whole scene once is then cheaper than finding each change's entry.
    constexpr std::size_t manyChanges = 1024;

} // namespace

KeptSceneText::KeptSceneText(const VoxmereScene::Scene& scene) { makeAnew(scene); }

void KeptSceneText::makeAnew(const VoxmereScene::Scene& scene)
{
    const auto cubes = scene.cubes();
    written = std::make_shared<std::string>(JsonSceneWriter::write(cubes));
    orders = scene.orders();
    places = {};
    places.reserve(cubes.size());
    // Every entry ends at its one closing bracket.
    std::vector<std::uint64_t> lengths;
    lengths.reserve(cubes.size());
    const char* start = written->data() + opening.size();
    const char* textEnd = written->data() + written->size();
    for (std::size_t place = 0; place < cubes.size(); place++) {
        const char* end
            = static_cast<const char*>(std::memchr(start, ']', static_cast<std::size_t>(textEnd - start))) + 1;
        lengths.push_back(static_cast<std::uint64_t>(end - start) + 1);
        start = end + 1;
        places.insert(cubes[place].cell, static_cast<std::uint32_t>(place));
    }
    pieces = LengthSums(lengths);
}

void KeptSceneText::apply(const VoxmereScene::Scene& scene, std::span<const VoxmereScene::SceneChange> changes)
{
    if (changes.size() >= manyChanges && changes.size() * 4 >= scene.size()) {
        makeAnew(scene);
        return;
    }
    for (const auto& [cell, before, after, model] : changes) {
        bool followed;
        if (!after) {
            followed = remove(cell);
        } else if (before) {
            followed = repaint({ cell, *after });
        } else {
            // A cube that a later change of the step removed has no place in the scene: any place after the others
            // will do until then.
            const auto order = scene.orderOf(cell);
            followed = place({ cell, *after }, order ? *order : (orders.empty() ? 0 : orders.back() + 1));
        }
        if (!followed) {
            makeAnew(scene);
            return;
        }
    }
}

std::size_t KeptSceneText::offsetOf(std::size_t place) const { return opening.size() + pieces.before(place); }

bool KeptSceneText::isLast(std::size_t place) const { return pieces.before(place + 1) == pieces.before(pieces.size()); }

std::string& KeptSceneText::ownText()
{
    if (written.use_count() > 1) {
        auto copy = std::make_shared<std::string>();
        copy->reserve(written->capacity());
        copy->assign(*written);
        written = std::move(copy);
    } else {
        // Another thread that held the text, to write it, is done reading it before it changes.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *written;
}

bool KeptSceneText::place(const VoxmereScene::Cube& cube, Order order)
{
    if (places.find(cube.cell) != VoxmereScene::CellIndex::none) {
        return false;
    }
    std::size_t place = orders.size();
    if (orders.empty() || order > orders.back()) {
        orders.push_back(order);
        pieces.push(0);
    } else {
        place = static_cast<std::size_t>(std::lower_bound(orders.begin(), orders.end(), order) - orders.begin());
        if (orders[place] != order || pieces.lengthOf(place) != 0) {
            return false;
        }
    }
    // Room for a comma on either side of the entry.
    char entry[longestSceneEntry + 2];
    entry[0] = ',';
    char* end = writeSceneEntry(entry + 1, cube);
    *end = ',';
    const auto length = static_cast<std::size_t>(end - entry - 1);
    const std::size_t offset = offsetOf(place);
    std::string& text = ownText();
    if (!isLast(place)) {
        text.insert(offset, entry + 1, length + 1);
    } else if (pieces.before(place) > 0) {
        // After the entry that was last, which has no comma yet.
        text.insert(offset - 1, entry, length + 1);
    } else {
        text.insert(offset, entry + 1, length);
    }
    pieces.change(place, length + 1);
    places.insert(cube.cell, static_cast<std::uint32_t>(place));
    return true;
}

bool KeptSceneText::remove(const VoxmereScene::Cell& cell)
{
    const std::uint32_t place = places.find(cell);
    if (place == VoxmereScene::CellIndex::none) {
        return false;
    }
    const std::size_t length = pieces.lengthOf(place) - 1;
    const std::size_t offset = offsetOf(place);
    std::string& text = ownText();
    if (!isLast(place)) {
        text.erase(offset, length + 1);
    } else if (pieces.before(place) > 0) {
        // With the comma of the entry before, which becomes the last.
        text.erase(offset - 1, length + 1);
    } else {
        text.erase(offset, length);
    }
    pieces.change(place, 0);
    places.erase(cell);
    return true;
}

bool KeptSceneText::repaint(const VoxmereScene::Cube& cube)
{
    const std::uint32_t place = places.find(cube.cell);
    if (place == VoxmereScene::CellIndex::none) {
        return false;
    }
    char entry[longestSceneEntry];
    const auto length = static_cast<std::size_t>(writeSceneEntry(entry, cube) - entry);
    ownText().replace(offsetOf(place), pieces.lengthOf(place) - 1, entry, length);
    pieces.change(place, length + 1);
    return true;
}

} // namespace VoxmereFormats
