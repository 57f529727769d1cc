#include <Voxmere/AimAndColorEntry.h>

#include <cstdio>
#include <iostream>

namespace Voxmere {

namespace {

    std::string hexOf(const VoxmereScene::Color& color)
    {
        char text[8];
        std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color.rgb()));
        return text;
    }

} // namespace

AimAndColorEntry::AimAndColorEntry(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                                   std::shared_ptr<VoxmereText::TextPainter> painter, int entryTop)
{
    if (painter) {
        entryLine = std::make_shared<StatusLine>(objectsContext, painter, "colour entry", entryTop);
    }
}

std::optional<VoxmereScene::Cell> AimAndColorEntry::aim(bool aiming, const VoxmereScene::Scene& scene,
                                                        const VoxmereEditing::Aim::Vector& from,
                                                        const VoxmereEditing::Aim::Vector& direction, int groundHeight)
{
    target = aiming ? VoxmereEditing::Aim::find(scene, from, direction, groundHeight) : std::nullopt;
    if (!target) {
        return std::nullopt;
    }
    return target->freeCell;
}

void AimAndColorEntry::openEntry()
{
    entry.open();
    showEntry();
}

bool AimAndColorEntry::type(const std::string& typed, VoxmereEditing::ColorChoice& colors)
{
    bool taken = false;
    for (const char key : typed) {
        if (const auto color = entry.press(key)) {
            colors.take(*color);
            std::cout << "Typed color " << hexOf(*color) << std::endl;
            taken = true;
        } else if (key == VoxmereEditing::HexColorEntry::enter && !entry.problem().empty()) {
            std::cout << "Color entry: " << entry.problem() << std::endl;
        }
    }
    if (!typed.empty()) {
        showEntry();
    }
    return taken;
}

void AimAndColorEntry::showEntry()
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
