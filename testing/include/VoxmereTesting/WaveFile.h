#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace VoxmereTesting {

// Mono 8-bit PCM at 8000 Hz: a square wave long enough to still be playing when a test looks.
inline void writeWaveFile(const std::string& path, double seconds)
{
    const std::uint32_t rate = 8000;
    std::vector<char> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<char>((i / 10) % 2 ? 0xC0 : 0x40);
    }
    std::ofstream file(path, std::ios::binary);
    auto put32 = [&file](std::uint32_t value) { file.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [&file](std::uint16_t value) { file.write(reinterpret_cast<const char*>(&value), 2); };
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    file.write("RIFF", 4);
    put32(36 + dataSize);
    file.write("WAVEfmt ", 8);
    put32(16);
    put16(1); // PCM
    put16(1); // channels
    put32(rate);
    put32(rate); // bytes per second
    put16(1); // block align
    put16(8); // bits per sample
    file.write("data", 4);
    put32(dataSize);
    file.write(samples.data(), dataSize);
}

} // namespace VoxmereTesting
