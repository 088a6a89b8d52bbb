/*
 * Wraps the file system for the rest of the packer: reading whole files, replacing files in one
 * step, listing folders and keeping temporary ones. A file that cannot be read is either an empty
 * optional or an exception, depending on which reader is called.
 */
#include "support/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

namespace vx::pack {

std::optional<Bytes> tryReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    // Opened at the end, so that the position gives the size. An empty file yields empty bytes,
    // not nullopt.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

Bytes readFile(const fs::path& path) {
    if (auto bytes = tryReadFile(path))
        return std::move(*bytes);
    throw std::runtime_error("cannot read " + path.string());
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // The random part keeps two writers of one target apart, and the same folder keeps the rename
    // within one file system. The ending .tmp hides drafts from searches for another extension.
    const fs::path draft = path.string() + "." + std::to_string(std::random_device()()) + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; the check has to come after
    // it.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directories are listed in no fixed order, so sorting keeps results repeatable.
    std::ranges::sort(files);
    return files;
}

// Judges the text of the path alone: "a/../b" is refused although it would end up inside. An
// absolute path is refused because appending it would replace the folder.
bool staysInside(const fs::path& relative) {
    return !relative.empty() && relative.is_relative() &&
           std::none_of(relative.begin(), relative.end(), [](const fs::path& step) { return step == ".."; });
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "vantorix-pack-XXXXXX";
    // mkdtemp writes the chosen letters over the X's in name itself.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    folder = name;
}

ScratchFolder::~ScratchFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace vx::pack
