#pragma once

#include <VoxmereFormats/LengthSums.h>

#include <VoxmereScene/CellIndex.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace VoxmereFormats {

// The scene's text as JsonSceneWriter writes it, kept from one change to the next: a placement, a removal or a
// repaint rewrites its own entry only, found by the cube's place in the scene's order in O(log n), so that the
// text of a big scene is there to be written at any time and a change costs about as much as the change.
class KeptSceneText {
public:
    explicit KeptSceneText(const VoxmereScene::Scene& scene = {});

    // Follows the changes of one step, in the order they were made, to the scene as they left it: the scene gives
    // each placed cube its place in the order. Whatever cannot be followed in place (a place between others that
    // no cube held, a change the text does not match) makes the text anew from the scene, and so does a step that
    // changes much of the scene, such as a big fill or its undo.
    void apply(const VoxmereScene::Scene& scene, std::span<const VoxmereScene::SceneChange> changes);

    const std::string& text() const { return *written; }
    // The text itself, not to be changed: a text still shared when the next change comes stays as it is, and the
    // changes go on in a copy.
    std::shared_ptr<std::string> shared() const { return written; }

private:
    using Order = VoxmereScene::Scene::Order;

    void makeAnew(const VoxmereScene::Scene& scene);
    // Each false when the change cannot be made in place.
    bool place(const VoxmereScene::Cube& cube, Order order);
    bool remove(const VoxmereScene::Cell& cell);
    bool repaint(const VoxmereScene::Cube& cube);
    // Where the entry of the place begins, as if every entry before it had its comma.
    std::size_t offsetOf(std::size_t place) const;
    // No entry after the place.
    bool isLast(std::size_t place) const;
    // The text, unshared first when it is shared.
    std::string& ownText();

    std::shared_ptr<std::string> written;
    // The places in the order of every entry written since the text was made, in order; a removed entry's place
    // stays, empty, for the cube to come back to.
    std::vector<Order> orders;
    // By place: the length of its entry and the comma after it; 0 for an empty place.
    LengthSums pieces;
    // The cell of every entry to its place.
    VoxmereScene::CellIndex places;
};

} // namespace VoxmereFormats
