// The markers beside recovered siblings as they may be found on the disk, changed by anyone: the reader
// either takes one line of six numbers or nothing; crashes, hangs and memory errors are findings. What is
// read must write and read back to the same identity.

#include <VoxmereStorage/FileIdentity.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const auto identity
        = VoxmereStorage::FileIdentity::fromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (identity && VoxmereStorage::FileIdentity::fromText(identity->text()) != identity) {
        std::abort();
    }
    return 0;
}
