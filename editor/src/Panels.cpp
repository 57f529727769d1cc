#include <Voxmere/Panels.h>

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoInputController.h>
#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystemRenderer.h>

#include <Pelmo/PelmoController.h>

#include <Voxmere/stepText.h>

#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_stdlib.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace Voxmere {

namespace {

    constexpr float margin = 8;
    // Below the status line and the colour entry, which stay where they are.
    constexpr float top = 64;
    constexpr float swatchSize = 22;
    constexpr int swatchesPerRow = 8;
    constexpr float buttonWidth = 170;
    // Each panel keeps to its corner of the window, whatever its size, and grows from it.
    constexpr ImGuiWindowFlags panelFlags
        = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoMove;
    // The steps listed on either side of the present.
    constexpr std::size_t mostSteps = 5;
    // Beside the tools panel, the history under the file panel.
    constexpr float fileLeft = 380;
    constexpr float historyTop = 200;

    ImVec4 floatsOf(const VoxmereScene::Color& color)
    {
        return { static_cast<float>(color.red) / 255, static_cast<float>(color.green) / 255,
                 static_cast<float>(color.blue) / 255, 1 };
    }

    VoxmereScene::Color fromFloats(const std::array<float, 3>& channels)
    {
        const auto channel
            = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); };
        return { channel(channels[0]), channel(channels[1]), channel(channels[2]) };
    }

    void tooltip(const std::string& text)
    {
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("%s", text.c_str());
        }
    }

} // namespace

std::shared_ptr<Panels> Panels::attach(DrovikIOSystem& ioSystem)
{
    auto renderer = std::dynamic_pointer_cast<DrovikIOPelmoSystemRenderer>(ioSystem.renderer);
    auto input = std::dynamic_pointer_cast<DrovikIOPelmoInputController>(ioSystem.inputController);
    if (!renderer || !renderer->window || !renderer->pelmoController || !input) {
        return nullptr;
    }
    auto panels = std::make_shared<Panels>(renderer->window);
    renderer->pelmoController->drawOverFrames(panels);
    input->eventTaker = [weak = std::weak_ptr(panels)](const SDL_Event& event) {
        const auto held = weak.lock();
        return held && held->takeEvent(event);
    };
    return panels;
}

Panels::Panels(SDL_Window* window)
    : window(window)
{
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Where the panels stand is not kept in a file of ImGui's own beside the user's work.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ButtonTextAlign = { 0, 0.5F };
    ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext());
#ifdef __EMSCRIPTEN__
    ImGui_ImplOpenGL3_Init("#version 300 es");
#else
    ImGui_ImplOpenGL3_Init("#version 410 core");
#endif
}

Panels::~Panels()
{
    ImGui::SetCurrentContext(context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
}

void Panels::loadPalette(const std::filesystem::path& path, std::ostream& output)
{
    try {
        loaded = VoxmereFormats::PaletteFile::load(path);
        output << "Palette " << loaded->name << ": " << loaded->colors.size()
               << (loaded->colors.size() == 1 ? " colour" : " colours") << " from " << path.string() << std::endl;
    } catch (const std::exception& error) {
        output << "Palette not loaded: " << error.what() << std::endl;
    }
}

std::string Panels::hexText(const VoxmereScene::Color& color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color.rgb()));
    return text;
}

bool Panels::over(int x, int y) const
{
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    return std::any_of(areas.begin(), areas.end(), [&](const std::array<float, 4>& area) {
        return fx >= area[0] && fy >= area[1] && fx < area[0] + area[2] && fy < area[1] + area[3];
    });
}

bool Panels::holdPointer() const
{
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return visible && over(x, y);
}

bool Panels::takeEvent(const SDL_Event& event)
{
    if (!visible) {
        return false;
    }
    ImGui::SetCurrentContext(context);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    // Where the press is, not ImGui's hover of the frame before: the pointer may have left a panel since.
    case SDL_MOUSEBUTTONDOWN:
        return over(event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        return over(x, y);
    }
    // A key released goes on: the scene may hold it since before the field took the focus.
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
        return io.WantTextInput;
    default:
        return false;
    }
}

Panels::Asked Panels::build(const View& view)
{
    Asked asked;
    built = false;
    if (!visible) {
        areas.clear();
        return asked;
    }
    ImGui::SetCurrentContext(context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend asks X for the pointer through SDL's global state, which SDL updates only on raw motion
    // events that synthetic input (and some X servers) never send; the window's own pointer is always current.
    if (SDL_GetMouseFocus() == window) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        ImGui::GetIO().MousePos = { static_cast<float>(x), static_cast<float>(y) };
    }
    ImGui::NewFrame();
    areas.clear();
    toolsPanel(view, asked);
    colorsPanel(view, asked);
    modelsPanel(view, asked);
    historyPanel(view, asked);
    filePanel(view, asked);
    ImGui::Render();
    built = true;
    return asked;
}

void Panels::endPanel()
{
    areas.push_back(
        { ImGui::GetWindowPos().x, ImGui::GetWindowPos().y, ImGui::GetWindowSize().x, ImGui::GetWindowSize().y });
    ImGui::End();
}

void Panels::draw()
{
    ImGui::SetCurrentContext(context);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Panels::toolsPanel(const View& view, Asked& asked)
{
    ImGui::SetNextWindowPos({ margin, top }, ImGuiCond_Always);
    ImGui::Begin("Tools", nullptr, panelFlags);
    const auto& boxes = view.tools.boxes;
    for (std::size_t index = 0; index < buttons.size(); index++) {
        const auto& button = buttons[index];
        if (index % 2 == 1) {
            ImGui::SameLine();
        }
        // The state a key sets shows on its button: aim on, a box marked, a mirror.
        const bool on = (button.key == "Tab" && view.tools.aiming) || (button.key == "b" && boxes.box({}))
                        || (button.key == "m" && boxes.mirror());
        if (on) {
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        }
        if (ImGui::Button((button.label + "##" + button.key).c_str(), { buttonWidth, 0 })) {
            asked.keys.push_back(button.key);
        }
        if (on) {
            ImGui::PopStyleColor();
        }
        tooltip(button.label + "\nKey: " + button.keyText);
    }
    endPanel();
}

void Panels::colorsPanel(const View& view, Asked& asked)
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({ display.x - margin, top }, ImGuiCond_Always, { 1, 0 });
    ImGui::Begin("Colours", nullptr, panelFlags);
    const auto& colors = view.tools.colors;
    for (std::size_t entry = 0; entry < view.wheel.size(); entry++) {
        const bool current = !colors.isNinthCurrent() && colors.paletteIndex() == entry;
        ImGui::PushID(static_cast<int>(entry));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, current ? 3.0F : 0.0F);
        if (ImGui::ColorButton("##wheel", floatsOf(view.wheel[entry]), ImGuiColorEditFlags_NoTooltip,
                               { swatchSize, swatchSize })) {
            asked.keys.push_back(std::to_string(entry + 1));
        }
        ImGui::PopStyleVar();
        tooltip("Key: " + std::to_string(entry + 1) + "  " + hexText(view.wheel[entry]));
        ImGui::PopID();
        ImGui::SameLine();
    }
    if (const auto& ninth = colors.ninth()) {
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, colors.isNinthCurrent() ? 3.0F : 0.0F);
        if (ImGui::ColorButton("##ninth", floatsOf(*ninth), ImGuiColorEditFlags_NoTooltip,
                               { swatchSize, swatchSize })) {
            asked.keys.push_back("9");
        }
        ImGui::PopStyleVar();
        tooltip("Key: 9 (picked or typed)  " + hexText(*ninth));
    } else {
        // Its place is kept, so that the panel is as wide before a pick as after.
        ImGui::Dummy({ swatchSize, swatchSize });
    }

    // The picker shows the current colour until it is dragged.
    if (!ImGui::IsAnyItemActive()) {
        const auto current = colors.current();
        picked = { static_cast<float>(current.red) / 255, static_cast<float>(current.green) / 255,
                   static_cast<float>(current.blue) / 255 };
    }
    ImGui::SetNextItemWidth(200);
    bool changed = ImGui::ColorPicker3("##picker", picked.data(),
                                       ImGuiColorEditFlags_PickerHueBar | ImGuiColorEditFlags_NoSidePreview
                                           | ImGuiColorEditFlags_DisplayHSV);
    ImGui::SetNextItemWidth(200);
    changed = ImGui::ColorEdit3("Hex", picked.data(), ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_NoPicker)
              || changed;
    tooltip("Enter: type six hex digits over the scene");
    if (changed && fromFloats(picked) != colors.current()) {
        asked.color = fromFloats(picked);
    }

    ImGui::Separator();
    const auto& palette = loaded ? loaded->colors : view.sceneColors;
    ImGui::Text("%s (%zu)", loaded ? loaded->name.c_str() : "Colours of the scene", palette.size());
    paletteSwatches(palette, asked);
    ImGui::SetNextItemWidth(200);
    ImGui::InputTextWithHint("##palette", ".gpl, .hex, .pal, .vox or .png", &palettePath);
    if (ImGui::Button("Load")) {
        loadPalette(palettePath, std::cout);
    }
    tooltip("Or drop the palette file on the window");
    ImGui::SameLine();
    if (ImGui::Button("Save")) {
        try {
            VoxmereFormats::PaletteFile::save({ loaded ? loaded->name : "Voxmere", palette }, palettePath);
            std::cout << "Palette saved to " << palettePath << std::endl;
        } catch (const std::exception& error) {
            std::cout << "Palette not saved: " << error.what() << std::endl;
        }
    }
    if (loaded) {
        ImGui::SameLine();
        if (ImGui::Button("Scene's colours")) {
            loaded.reset();
        }
    }
    endPanel();
}

void Panels::paletteSwatches(const std::vector<VoxmereScene::Color>& colors, Asked& asked)
{
    // A .vox palette's 255 and more scroll.
    const int rows = static_cast<int>((colors.size() + swatchesPerRow - 1) / swatchesPerRow);
    const float rowHeight = swatchSize + ImGui::GetStyle().ItemSpacing.y;
    ImGui::BeginChild("##swatches", { swatchesPerRow * (swatchSize + ImGui::GetStyle().ItemSpacing.x),
                                      std::min(8, std::max(rows, 1)) * rowHeight });
    for (std::size_t entry = 0; entry < colors.size(); entry++) {
        ImGui::PushID(static_cast<int>(entry));
        if (ImGui::ColorButton("##swatch", floatsOf(colors[entry]), ImGuiColorEditFlags_NoTooltip,
                               { swatchSize, swatchSize })) {
            asked.color = colors[entry];
        }
        tooltip(hexText(colors[entry]));
        ImGui::PopID();
        if ((entry + 1) % swatchesPerRow != 0) {
            ImGui::SameLine();
        }
    }
    ImGui::EndChild();
}

void Panels::modelsPanel(const View& view, Asked& asked)
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({ display.x - margin, display.y - margin }, ImGuiCond_Always, { 1, 1 });
    ImGui::Begin("Models", nullptr, panelFlags);
    // A click presses ] as often as it takes to make the model current, as the keys would; its box then presses I.
    const auto& models = view.sceneEditor.scene().models();
    const auto current = std::find_if(models.begin(), models.end(),
                                      [&](const VoxmereScene::Model& model) { return model.id == view.tools.model; });
    const std::size_t currentPosition = current == models.end() ? 0 : current - models.begin();
    for (std::size_t position = 0; position < models.size(); position++) {
        const auto& model = models[position];
        ImGui::PushID(model.id);
        const std::size_t steps = (position + models.size() - currentPosition) % models.size();
        bool modelShown = model.shown;
        if (ImGui::Checkbox("##shown", &modelShown)) {
            asked.keys.insert(asked.keys.end(), steps, "]");
            asked.keys.push_back("i");
        }
        tooltip("I: hide or show");
        ImGui::SameLine();
        if (ImGui::Selectable(model.name.empty() ? "(unnamed)" : model.name.c_str(), position == currentPosition)) {
            asked.keys.insert(asked.keys.end(), steps, "]");
        }
        ImGui::PopID();
    }
    if (ImGui::Button("New model")) {
        asked.keys.push_back("n");
    }
    tooltip("N");
    endPanel();
}

void Panels::historyPanel(const View& view, Asked& asked)
{
    ImGui::SetNextWindowPos({ fileLeft, historyTop }, ImGuiCond_Always);
    ImGui::Begin("History", nullptr, panelFlags);
    // The oldest step listed on top, the present under the latest step made, the steps taken back below it: a
    // click presses undo or redo as often as it takes to get there.
    const auto undos = view.sceneEditor.undoOutlines(mostSteps);
    for (std::size_t index = undos.size(); index-- > 0;) {
        ImGui::PushID(static_cast<int>(index));
        if (ImGui::Selectable(stepText(undos[index].changes, undos[index].only, true).c_str())) {
            asked.keys.insert(asked.keys.end(), index + 1, "Ctrl+z");
        }
        tooltip("Ctrl+Z " + std::to_string(index + 1) + (index == 0 ? " time" : " times"));
        ImGui::PopID();
    }
    ImGui::Separator();
    const auto redos = view.sceneEditor.redoOutlines(mostSteps);
    for (std::size_t index = 0; index < redos.size(); index++) {
        ImGui::PushID(static_cast<int>(mostSteps + index));
        if (ImGui::Selectable(stepText(redos[index].changes, redos[index].only, false).c_str())) {
            asked.keys.insert(asked.keys.end(), index + 1, "Ctrl+y");
        }
        tooltip("Ctrl+Y " + std::to_string(index + 1) + (index == 0 ? " time" : " times"));
        ImGui::PopID();
    }
    if (undos.empty() && redos.empty()) {
        ImGui::TextDisabled("No steps yet");
    }
    endPanel();
}

void Panels::filePanel(const View& view, Asked& asked)
{
    ImGui::SetNextWindowPos({ fileLeft, top }, ImGuiCond_Always);
    ImGui::Begin("File", nullptr, panelFlags | ImGuiWindowFlags_NoCollapse);
    ImGui::SetNextItemWidth(220);
    ImGui::InputTextWithHint("##scene", "a file's path", &scenePath);
    if (ImGui::Button("Open") && !scenePath.empty()) {
        asked.open = scenePath;
    }
    tooltip("As if dropped on the window: the scene is saved first");
    ImGui::SameLine();
    if (ImGui::Button("Save a copy") && !scenePath.empty()) {
        saveCopy(view.sceneEditor.scene(), scenePath, std::cout);
    }
    tooltip(".json, .vox, .obj, .gltf, .glb, .stl, .ply ...: by the ending");
    // The status line's text, which says how the scene is kept.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 300);
    ImGui::TextUnformatted(view.status.c_str());
    ImGui::PopTextWrapPos();
    endPanel();
}

void Panels::saveCopy(const VoxmereScene::Scene& scene, const std::filesystem::path& path, std::ostream& output)
{
    const auto* format = VoxmereFormats::SceneFormat::of(path);
    std::error_code error;
    if (!format || !format->writer) {
        output << "Copy not saved: no format of files writes " << path.string() << std::endl;
    } else if (std::filesystem::exists(path, error) || error) {
        output << "Copy not saved: " << path.string() << " is there already" << std::endl;
    } else {
        try {
            auto writing = format->write(scene, path);
            // As the scene file is kept: a scene's text ends with a line end.
            if (format->text) {
                writing.files.front().bytes.push_back('\n');
            }
            for (const auto& file : writing.files) {
                VoxmereStorage::writeFileAtomically(file.path, file.bytes);
            }
            output << "Copy saved to " << path.string() << std::endl;
        } catch (const std::exception& failure) {
            output << "Copy not saved: " << failure.what() << std::endl;
        }
    }
}

} // namespace Voxmere
