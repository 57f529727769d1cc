#pragma once

#include <Voxmere/ToolButton.h>

#include <VoxmereEditing/SceneEditor.h>
#include <VoxmereEditing/ToolState.h>
#include <VoxmereFormats/PaletteFile.h>

#include <VoxmereScene/Color.h>
#include <VoxmereScene/Scene.h>

#include <VostrelEngineGameToolkit/DrovikIOSystem.h>

#include <Pelmo/ScreenLayer.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct ImGuiContext;

namespace Voxmere {

// The panels drawn over the scene with Dear ImGui: the tools, the colours with a picker and a palette, the models,
// the history.
// They only ask: every button presses the key of its tool, every colour clicked is taken as a typed one, so the
// panels run nothing the keys do not. While shown they take the clicks over them and the keys while one of their
// text fields has the focus; nothing else.
class Panels : public Pelmo::ScreenLayer {
public:
    // What the panels show of the editor this frame.
    struct View {
        const std::string& status;
        const VoxmereEditing::ToolState& tools;
        const std::vector<VoxmereScene::Color>& wheel;
        const VoxmereEditing::SceneEditor& sceneEditor;
        // The scene's colours, for the palette when no palette file is loaded.
        std::vector<VoxmereScene::Color> sceneColors;
    };

    // What the user asked for this frame.
    struct Asked {
        // The keys of the buttons pressed, in order, as the input controller names keys.
        std::vector<std::string> keys;
        // A colour clicked in a palette or set with the picker.
        std::optional<VoxmereScene::Color> color;
        // A scene file to open, as one dropped on the window is.
        std::optional<std::filesystem::path> open;
    };

    // Panels over the window of a desktop or browser frontend, drawn over its frames, seeing its events first;
    // null for any other IO system (the tests'). Hidden until shown.
    static std::shared_ptr<Panels> attach(DrovikIOSystem& ioSystem);

    Panels(SDL_Window* window);
    ~Panels() override;
    Panels(const Panels&) = delete;
    Panels& operator=(const Panels&) = delete;

    void show(bool shown) { visible = shown; }
    bool isVisible() const { return visible; }
    // The pointer stands over a shown panel, as of the last frame's panels.
    bool holdPointer() const;
    // A palette file, from then on the palette the colours panel shows; what happened is said on the output.
    void loadPalette(const std::filesystem::path& path, std::ostream& output);
    // None until a palette file is loaded.
    const std::optional<VoxmereFormats::PaletteFile::Palette>& palette() const { return loaded; }

    // "#RRGGBB", as the colour entry says what it took.
    static std::string hexText(const VoxmereScene::Color& color);

    // Once a frame, after the poll: lays the panels out and says what was clicked.
    Asked build(const View& view);

    // Whether the event is the panels' alone: a press over a panel, a key for a text field of theirs.
    bool takeEvent(const SDL_Event& event);
    bool shown() const override { return visible && built; }
    void draw() override;

private:
    void toolsPanel(const View& view, Asked& asked);
    void colorsPanel(const View& view, Asked& asked);
    void paletteSwatches(const std::vector<VoxmereScene::Color>& colors, Asked& asked);
    void modelsPanel(const View& view, Asked& asked);
    void historyPanel(const View& view, Asked& asked);
    void filePanel(const View& view, Asked& asked);
    // A copy of the scene in the format of the path's ending, never over a file that is there.
    static void saveCopy(const VoxmereScene::Scene& scene, const std::filesystem::path& path, std::ostream& output);
    // Ends the panel begun last, keeping where it stands.
    void endPanel();
    bool over(int x, int y) const;

    // Not owned: the graphics library's.
    SDL_Window* window;
    ImGuiContext* context = nullptr;
    bool visible = false;
    bool built = false;
    std::vector<ToolButton> buttons = ToolButton::ofToolTable();
    // The picker's colour, kept between frames while it is dragged.
    std::array<float, 3> picked = { 1, 1, 1 };
    std::string palettePath;
    std::string scenePath;
    std::optional<VoxmereFormats::PaletteFile::Palette> loaded;
    // Where the panels were drawn last, in window pixels: x, y, width, height.
    std::vector<std::array<float, 4>> areas;
};

} // namespace Voxmere
