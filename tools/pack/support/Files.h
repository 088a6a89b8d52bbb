#pragma once

#include "support/Bytes.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace vx::pack {

namespace fs = std::filesystem;

std::optional<Bytes> tryReadFile(const fs::path& path);
Bytes readFile(const fs::path& path);

/// Writes beside the target and renames, so that no reader ever sees half a file. Makes missing folders.
void writeFile(const fs::path& path, std::string_view bytes);

/// The files below a folder, sorted; only those with the extension when one is given. A missing folder has none.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension = {});

/// Whether a path, appended to a folder, names something inside that folder.
bool staysInside(const fs::path& relative);

/// A fresh folder that is removed with its content at the end of the scope.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(std::string_view name) const { return folder / name; }

private:
    fs::path folder;
};

} // namespace vx::pack
