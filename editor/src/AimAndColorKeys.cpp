/*
 * Turns the aim, remove, paint, pick and colour keys into scene changes and a current colour.
 * Calling aim stores the target it finds, and removal, painting and pick then act on that stored
 * target, so aim has to run first for them to follow the camera; with aim off they use the
 * cursor's cell. The scene is only read here: removal and painting hand their changes back to the
 * caller. Picked, typed and selected colours all end up in the one colour choice that painting
 * reads.
 */
#include <Voxmere/AimAndColorKeys.h>

#include <VoxmereEditing/CellCommands.h>

#include <cstdio>
#include <iostream>

namespace Voxmere {

using VoxmereEditing::CellCommands;

namespace {

    std::string hexOf(const VoxmereScene::Color& color)
    {
        // Exactly "#", six digits and the closing zero. Leading zeros are kept: 0xFF becomes
        // "#0000FF".
        char text[8];
        std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color.rgb()));
        return text;
    }

    std::vector<VoxmereScene::SceneChange> reportedIfEmpty(std::vector<VoxmereScene::SceneChange> step,
                                                           const char* nothing)
    {
        // An empty step is reported and still returned, so the caller gets a step of no changes.
        if (step.empty()) {
            std::cout << nothing << std::endl;
        }
        return step;
    }

} // namespace

AimAndColorKeys::AimAndColorKeys(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                                 std::shared_ptr<VoxmereText::TextPainter> painter, int entryTop)
{
    // Without a painter there is no entry line, but typing still works and reports on standard
    // output.
    if (painter) {
        entryLine = std::make_shared<StatusLine>(objectsContext, painter, "colour entry", entryTop);
    }
}

void AimAndColorKeys::toggleAim()
{
    aiming = !aiming;
    std::cout << (aiming ? "Aim on" : "Aim off") << std::endl;
}

std::optional<VoxmereScene::Cell> AimAndColorKeys::aim(const VoxmereScene::Scene& scene,
                                                       const VoxmereEditing::Aim::Vector& from,
                                                       const VoxmereEditing::Aim::Vector& direction, int groundHeight)
{
    // With aim off the target is cleared as well, so that no old one is left for the mark or the
    // keys.
    target = aiming ? VoxmereEditing::Aim::find(scene, from, direction, groundHeight) : std::nullopt;
    if (!target) {
        return std::nullopt;
    }
    return target->freeCell;
}

std::optional<VoxmereScene::Cell> AimAndColorKeys::actedOn(const VoxmereScene::Cell& cursor) const
{
    if (!aiming) {
        return cursor;
    }
    // A target may have a free cell to place in and yet no cube; then there is nothing to remove,
    // paint or pick.
    return target ? target->cube : std::nullopt;
}

std::vector<VoxmereScene::SceneChange> AimAndColorKeys::removal(const VoxmereScene::Scene& scene,
                                                                const VoxmereScene::Cell& cursor) const
{
    const auto cell = actedOn(cursor);
    return reportedIfEmpty(cell ? CellCommands::remove(scene, *cell) : std::vector<VoxmereScene::SceneChange> {},
                           "Nothing to remove");
}

std::vector<VoxmereScene::SceneChange> AimAndColorKeys::painting(const VoxmereScene::Scene& scene,
                                                                 const VoxmereScene::Cell& cursor) const
{
    const auto cell = actedOn(cursor);
    return reportedIfEmpty(cell ? CellCommands::paint(scene, *cell, colors.current())
                                : std::vector<VoxmereScene::SceneChange> {},
                           "Nothing to paint");
}

bool AimAndColorKeys::pick(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor)
{
    const auto cell = actedOn(cursor);
    const auto color = cell ? CellCommands::pick(scene, *cell) : std::nullopt;
    // A failed pick leaves the current colour as it was.
    if (!color) {
        std::cout << "Nothing to pick" << std::endl;
        return false;
    }
    colors.take(*color);
    std::cout << "Picked color " << hexOf(*color) << std::endl;
    return true;
}

bool AimAndColorKeys::select(std::size_t entry)
{
    // Entries count from zero and are reported from one: entry 0 is "color 1". Any entry past the
    // palette asks for the ninth colour, which may not exist yet.
    if (entry < VoxmereEditing::ColorChoice::paletteSize) {
        colors.select(entry);
    } else if (!colors.selectNinth()) {
        std::cout << "No picked or typed color yet" << std::endl;
        return false;
    }
    std::cout << "Selected color " << entry + 1 << std::endl;
    return true;
}

void AimAndColorKeys::openEntry()
{
    entry.open();
    showEntry();
}

bool AimAndColorKeys::type(const std::string& typed)
{
    bool taken = false;
    // One string may hold several keys, even several finished colours; the last one taken stays
    // current, and the result is true if at least one was taken.
    for (const char key : typed) {
        if (const auto color = entry.press(key)) {
            colors.take(*color);
            std::cout << "Typed color " << hexOf(*color) << std::endl;
            // A problem is reported only when Enter is pressed, so a half-typed colour stays
            // quiet.
            taken = true;
        } else if (key == VoxmereEditing::HexColorEntry::enter && !entry.problem().empty()) {
            std::cout << "Color entry: " << entry.problem() << std::endl;
        }
    }
    // Without keys the entry cannot have changed, so its line is left alone.
    if (!typed.empty()) {
        showEntry();
    }
    return taken;
}

void AimAndColorKeys::showEntry()
{
    if (!entryLine) {
        return;
    }
    if (entry.isOpen()) {
        entryLine->show(entry.shownText());
    } else {
        entryLine->hide();
    }
}

} // namespace Voxmere
