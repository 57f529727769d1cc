#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace VoxmereStorage {

// Replaces the file at path with bytes so that, whatever happens meanwhile (a crash, a kill, a power cut),
// the path holds either its old content or all of the new one: the bytes go to a fresh file in the same
// folder, which is synced and then renamed over the path, and the folder is synced after the rename. A
// symbolic link is followed: the file it names is replaced, in that file's folder, and the link stays. A file
// that was there keeps its owner, group and permissions where the writer may give them. On failure the fresh
// file is removed, the old file stays as it was, and a WriteError says "Cannot write <path>: <reason>".
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes bytes as writeFileAtomically does, to a fresh file named for beside (so that removeStaleTemporaryFiles
// of beside finds what a killed writer left), then gives it the first name nextName gives that no file has,
// never replacing a file: a name holds all of the bytes or is not made. The name given; none when nextName
// runs out of names, and then nothing is left. On failure, a WriteError.
std::optional<std::filesystem::path>
writeNewFileAtomically(const std::filesystem::path& beside, std::string_view bytes,
                       const std::function<std::optional<std::filesystem::path>()>& nextName);

// Removes the fresh files that writers of the path killed in the middle of a write left beside it (beside
// the file its links lead to): those named as writeFileAtomically names them, whose writer is no longer
// running, that are regular files of this user. Links among them are never followed; anything else in the
// folder stays.
void removeStaleTemporaryFiles(const std::filesystem::path& path);

} // namespace VoxmereStorage
