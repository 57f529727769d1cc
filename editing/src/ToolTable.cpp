#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/CurrentModel.h>
#include <VoxmereEditing/ToolTable.h>

#include <algorithm>
#include <cstdint>

namespace VoxmereEditing {

// The tools, a file each in src/tools/.
namespace Tools {
    ToolOutcome place(const ToolContext&, ToolState&);
    ToolOutcome toggleAim(const ToolContext&, ToolState&);
    ToolOutcome remove(const ToolContext&, ToolState&);
    ToolOutcome pick(const ToolContext&, ToolState&);
    ToolOutcome paint(const ToolContext&, ToolState&);
    ToolOutcome selectColor(const ToolContext&, ToolState&);
    ToolOutcome openColorEntry(const ToolContext&, ToolState&);
    ToolOutcome undo(const ToolContext&, ToolState&);
    ToolOutcome redo(const ToolContext&, ToolState&);
    ToolOutcome toggleGrid(const ToolContext&, ToolState&);
    ToolOutcome toggleCornerShading(const ToolContext&, ToolState&);
    ToolOutcome toggleCubeEdges(const ToolContext&, ToolState&);
    ToolOutcome toggleFullScreen(const ToolContext&, ToolState&);
    ToolOutcome markBox(const ToolContext&, ToolState&);
    ToolOutcome fill(const ToolContext&, ToolState&);
    ToolOutcome hollow(const ToolContext&, ToolState&);
    ToolOutcome copy(const ToolContext&, ToolState&);
    ToolOutcome paste(const ToolContext&, ToolState&);
    ToolOutcome cycleMirror(const ToolContext&, ToolState&);
    ToolOutcome picture(const ToolContext&, ToolState&);
    ToolOutcome pictureWithViewAids(const ToolContext&, ToolState&);
    ToolOutcome help(const ToolContext&, ToolState&);
    ToolOutcome togglePanels(const ToolContext&, ToolState&);
    ToolOutcome addModel(const ToolContext&, ToolState&);
    ToolOutcome chooseModel(const ToolContext&, ToolState&);
    ToolOutcome toggleModelShown(const ToolContext&, ToolState&);
    ToolOutcome ellipsoid(const ToolContext&, ToolState&);
    ToolOutcome ellipsoidShell(const ToolContext&, ToolState&);
    ToolOutcome cylinder(const ToolContext&, ToolState&);
    ToolOutcome lyingCylinder(const ToolContext&, ToolState&);
    ToolOutcome line(const ToolContext&, ToolState&);
    ToolOutcome walls(const ToolContext&, ToolState&);
    ToolOutcome replaceColor(const ToolContext&, ToolState&);
    ToolOutcome changeBrushSize(const ToolContext&, ToolState&);
    ToolOutcome lift(const ToolContext&, ToolState&);
    ToolOutcome turn(const ToolContext&, ToolState&);
    ToolOutcome flip(const ToolContext&, ToolState&);
    ToolOutcome pull(const ToolContext&, ToolState&);
    ToolOutcome push(const ToolContext&, ToolState&);
} // namespace Tools

namespace {

    // Made on first use: the controls' help is made from it before main.
    const std::vector<ToolTable::Row>& table()
    {
        static const std::vector<ToolTable::Row> rows = {
            { {}, "W / S, Up / Down", "fly forward / back" },
            { {}, "A / D, Left / Right", "strafe left / right" },
            { {}, "Space / left Ctrl", "rise / sink" },
            { {}, "Moving the mouse / F2", "turn the camera / orbit view: drag, wheel, Home, keypad 1 3 7" },
            { {}, "Mouse wheel", "next / previous colour" },
            { {},
              "E or a mouse button; - / =",
              "place or remove at the cursor, on release; brush 1 to 9",
              Tools::place },
            { { "-", "=" }, "", "", Tools::changeBrushSize },
            { { "Tab" }, "Tab", "aim on / off: the cursor goes before the face you look at", Tools::toggleAim },
            { { "x" }, "X", "remove the cube aimed at (without aim: at the cursor)", Tools::remove },
            { { "p" }, "P", "pick that cube's colour", Tools::pick },
            { { "r" },
              "R / Shift+R",
              "paint that cube in the current colour / every cube of its colour",
              Tools::paint },
            { { "1", "2", "3", "4", "5", "6", "7", "8", "9" },
              "1 to 8, 9",
              "a palette colour (1 white ... 8 black), the picked one",
              Tools::selectColor },
            { { "Enter" }, "Enter", "type a colour: six hex digits, Enter, Escape closes", Tools::openColorEntry },
            { {}, "Touch: centre, right, left", "place or remove, turn, move" },
            // One line for both, so that the help still fits the window.
            { { "Ctrl+z" }, "Ctrl+Z / Ctrl+Y, Ctrl+Shift+Z", "undo / redo", Tools::undo },
            { { "Ctrl+y", "Ctrl+Shift+z" }, "", "", Tools::redo },
            { { "g" },
              "G / Q / F4",
              "hide / show the ground grid / shade corners or not / cube edges",
              Tools::toggleGrid },
            { { "q" }, "", "", Tools::toggleCornerShading },
            { { "F4" }, "", "", Tools::toggleCubeEdges },
            { { "b" }, "B", "mark a corner of a box that runs to the cursor", Tools::markBox },
            { { "f" }, "F / H / Shift+H", "fill the box / only its six sides / only its four walls", Tools::fill },
            { { "h" }, "", "", Tools::hollow },
            { { "o" },
              "O / Y / L, Shift+O / Y",
              "the box's ellipsoid / cylinder / line to the cursor; shell / cylinder along the view",
              Tools::ellipsoid },
            { { "Shift+o" }, "", "", Tools::ellipsoidShell },
            { { "y" }, "", "", Tools::cylinder },
            { { "Shift+y" }, "", "", Tools::lyingCylinder },
            { { "l" }, "", "", Tools::line },
            { { "Shift+h" }, "", "", Tools::walls },
            { {}, "X / R with a box marked", "clear the box / paint its cubes" },
            { { "Shift+r" }, "", "", Tools::replaceColor },
            { { "c" }, "C / V", "copy the box / paste it at the cursor", Tools::copy },
            { { "v" }, "", "", Tools::paste },
            { { "m" },
              "M / Shift+M",
              "mirror off, across x, across z / on the cursor cell's edge",
              Tools::cycleMirror },
            { { "Shift+m" }, "", "", Tools::cycleMirror },
            { { "j" },
              "J",
              "lift the box's cubes (no box: the model's) to move them; E or a click: down, Escape: back",
              Tools::lift },
            { { "t", "Shift+t" },
              "T / Shift+T",
              "turn the box a quarter about the upright / the view's axis",
              Tools::turn },
            { { "k", "Shift+k" }, "K / Shift+K", "flip the box left to right / top to bottom", Tools::flip },
            { { "u" }, "U / Shift+U", "pull the aimed face out / push it in; held, once a frame", Tools::pull, true },
            { { "Shift+u" }, "", "", Tools::push, true },
            { {}, "Escape with a box marked", "drop the box" },
            { { "n" }, "N, [ / ], I", "new model / previous, next model / hide or show it", Tools::addModel },
            { { "[", "]" }, "", "", Tools::chooseModel },
            { { "i" }, "", "", Tools::toggleModelShown },
            { { "F12" }, "F12, Shift+F12", "save the scene as a picture; with the view aids", Tools::picture },
            { { "Shift+F12" }, "", "", Tools::pictureWithViewAids },
            { { "F1" },
              "F1 / F3 / F11",
              "these controls / the panels on and off / full screen on or off",
              Tools::help },
            { { "F3" }, "", "", Tools::togglePanels },
            { { "F11" }, "", "", Tools::toggleFullScreen },
#ifdef __EMSCRIPTEN__
            // A web page is not quit: there Escape gives the pointer back, as browsers do.
            { {}, "Escape", "give the pointer back" },
#else
            { {}, "Escape, closing the window", "quit" },
#endif
        };
        return rows;
    }

    constexpr const char* shift = "Shift+";

    std::uint64_t placements(const std::vector<VoxmereScene::SceneChange>& step)
    {
        return static_cast<std::uint64_t>(
            std::count_if(step.begin(), step.end(),
                          [](const VoxmereScene::SceneChange& change) { return change.after && !change.before; }));
    }

    // What is placed goes into the current model, and a change to another model's cube is not made, unless the
    // step puts a cube of the current model in its place (a moved cube landing on it): a step left with nothing
    // says why.
    void inCurrentModel(ToolOutcome& outcome, const ToolContext& context)
    {
        std::vector<VoxmereScene::Cell> placed;
        bool placedKnown = false;
        const auto replaced = [&](const VoxmereScene::Cell& cell) {
            if (!placedKnown) {
                for (const auto& change : outcome.step) {
                    if (change.after && !change.before) {
                        placed.push_back(change.cell);
                    }
                }
                std::sort(placed.begin(), placed.end());
                placedKnown = true;
            }
            return std::binary_search(placed.begin(), placed.end(), cell);
        };
        const auto dropped = std::erase_if(outcome.step, [&](const VoxmereScene::SceneChange& change) {
            const auto model = context.scene.modelOf(change.cell);
            return model && *model != context.model && !replaced(change.cell);
        });
        for (auto& change : outcome.step) {
            const auto model = change.before ? context.scene.modelOf(change.cell) : std::nullopt;
            change.model = model.value_or(context.model);
        }
        if (dropped > 0 && outcome.step.empty() && outcome.line.empty()) {
            outcome.line = "Not changed: the cube is another model's; [ and ] choose the current model";
        }
    }

} // namespace

const std::vector<ToolTable::Row>& ToolTable::rows() { return table(); }

const ToolTable::Row* ToolTable::forKey(const std::string& key)
{
    const auto& rows = table();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
        return row.action && std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end();
    });
    if (found != rows.end()) {
        return &*found;
    }
    return key.starts_with(shift) ? forKey(key.substr(std::string(shift).size())) : nullptr;
}

const ToolTable::Row& ToolTable::placement()
{
    const auto& rows = table();
    return *std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.action == Tools::place; });
}

std::vector<std::pair<std::string, std::string>> ToolTable::helpLines()
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Row& row : table()) {
        if (!row.helpKeys.empty()) {
            lines.emplace_back(row.helpKeys, row.help);
        }
    }
    return lines;
}

ToolOutcome ToolTable::run(const Row& row, const ToolContext& context, ToolState& state)
{
    ToolOutcome outcome = row.action(context, state);
    if (!outcome.refusal.empty()) {
        outcome.step.clear();
        return outcome;
    }
    if (!outcome.edits) {
        return outcome;
    }
    if (const auto hidden = CurrentModel::hiddenRefusal(context.scene, context.model); !hidden.empty()) {
        outcome.step.clear();
        outcome.refusal = hidden;
        return outcome;
    }
    if (context.mirror) {
        auto reflected = row.action(context.reflected(), state).step;
        std::erase_if(reflected, [](const VoxmereScene::SceneChange& change) { return !withinCellLimit(change.cell); });
        outcome.step = Mirror::join(std::move(outcome.step), reflected);
    }
    inCurrentModel(outcome, context);
    if (!outcome.tooManyRefusal.empty() && placements(outcome.step) > BoxTools::mostPlacedCells) {
        outcome.step.clear();
        outcome.refusal = outcome.tooManyRefusal;
        return outcome;
    }
    if (context.keptColors) {
        outcome.step = context.keptColors(std::move(outcome.step));
        // A colour kept as the one the cube has already changes nothing.
        std::erase_if(outcome.step, [](const VoxmereScene::SceneChange& change) {
            return change.before && change.after && *change.before == *change.after;
        });
    }
    if (!outcome.name.empty()) {
        const auto changes = outcome.step.size();
        outcome.line = outcome.name + ": " + std::to_string(changes) + (changes == 1 ? " change" : " changes");
    }
    return outcome;
}

} // namespace VoxmereEditing
