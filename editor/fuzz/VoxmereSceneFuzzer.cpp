// Scene texts as they come from the command line: anything may be in them. The reader reports what it
// cannot use on standard output and never throws, so anything that escapes it, and crashes, hangs and
// memory errors, are findings.

#include <Voxmere/EditorController.h>
#include <Voxmere/SceneSerializer.h>

#include <VostrelEngineGameToolkit/DrovikGameData.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    using VostrelCore::Utils::Shortcuts::toNotNull;

    // A fresh scene each time, so every input starts from the empty scene the editor loads into.
    auto gameData = std::make_shared<DrovikGameData>();
    auto context = std::make_shared<DrovikObjectsContext>();
    context->setObjects(gameData->getGameObjects());
    auto editor = std::make_shared<Voxmere::EditorController>();
    editor->objectsContext = context;
    Voxmere::SceneSerializer serializer(toNotNull(context), toNotNull(editor));

    serializer.deserialize(toNotNull(std::make_shared<std::string>(reinterpret_cast<const char*>(data), size)));
    return 0;
}
