#pragma once

#include "RecordingRenderer.h"
#include "TestInputController.h"

#include <Voxmere/EditorController.h>
#include <Voxmere/EditorSettings.h>

#include <VostrelEngineGameToolkit/DrovikGameData.h>
#include <VostrelEngineGameToolkit/DrovikIOSystem.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <memory>
#include <utility>

namespace VoxmereTesting {

// An editor wired as the main game controller makes it current, with a scripted input controller and a
// renderer that records instead of drawing, given its settings as the application gives them.
struct EditorHarness {
    EditorHarness()
    {
        ioSystem->renderer = renderer;
        ioSystem->inputController = input;
        context->setObjects(gameData->getGameObjects());
        context->subscribe(renderer);
        editor->setIOSystem(ioSystem);
        editor->setGameData(gameData);
        editor->objectsContext = context;
    }

    // One editor step that takes the frame's input; the first hands the editor its settings.
    void step(InputFrame frame = {})
    {
        input->script(std::move(frame));
        configure();
        editor->step();
    }

    // Hands the editor the settings as they are now, as the application does before the first step; only the
    // first call does.
    void configure()
    {
        if (!configured) {
            editor->configure(std::move(settings));
            configured = true;
        }
    }

    // Given to the editor by the first step.
    Voxmere::EditorSettings settings;
    bool configured = false;

    std::shared_ptr<RecordingRenderer> renderer = std::make_shared<RecordingRenderer>();
    std::shared_ptr<TestInputController> input = std::make_shared<TestInputController>();
    std::shared_ptr<DrovikIOSystem> ioSystem = std::make_shared<DrovikIOSystem>();
    std::shared_ptr<DrovikGameData> gameData = std::make_shared<DrovikGameData>();
    std::shared_ptr<DrovikObjectsContext> context = std::make_shared<DrovikObjectsContext>();
    std::shared_ptr<Voxmere::EditorController> editor = std::make_shared<Voxmere::EditorController>();
};

} // namespace VoxmereTesting
