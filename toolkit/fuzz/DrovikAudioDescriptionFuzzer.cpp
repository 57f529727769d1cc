// Audio description files as they come from outside: anything may be in them. The player may refuse a
// description with the JSON library's exceptions or the audio library's loading errors; anything else
// that escapes, and crashes, hangs and memory errors, are findings.
//
// The description's "path" names any file, so the run stays in a folder of its own that holds the
// description and one short sound, and a "path" that could leave that folder is not tried.

#include "../../core/fuzz/FuzzSandbox.h"

#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>
#include <VoxmereTesting/WaveFile.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

const auto descriptionName = std::make_shared<std::string>("description.json");

std::shared_ptr<DrovikAudioPlayer> player;

// The player reads the same first JSON value; a description that does not get as far as its "path"
// opens no audio file.
bool audioPathStaysInSandbox(const std::string& text)
{
    std::istringstream stream(text);
    nlohmann::json description;
    try {
        stream >> description;
    } catch (const nlohmann::json::exception&) {
        return true;
    }
    if (!description.is_object() || !description.contains("path") || !description["path"].is_string()) {
        return true;
    }
    return description["path"].get<std::string>().find('/') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    VostrelFuzz::enterSandbox(argc, argv);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    VoxmereTesting::writeWaveFile("tone.wav", 0.1);
    player = std::make_shared<DrovikAudioPlayer>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!audioPathStaysInSandbox(text)) {
        return -1;
    }
    std::ofstream(*descriptionName, std::ios::binary) << text;
    try {
        player->loadAudioJSON(descriptionName);
    } catch (const nlohmann::json::exception&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
