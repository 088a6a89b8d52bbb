/*
 * Collects the package's files by path, then makes their contents and brings the folder into line
 * with them. Paths must stay inside the folder and be unique, which add checks before write
 * touches the disk. The list in CONTENTS_FILE carries the paths from one run to the next.
 */
#include "OutputFolder.h"

#include <atomic>

namespace vx::pack {

namespace {

const std::string CONTENTS_FILE = ".contents";

} // namespace

void OutputFolder::add(const std::string& path, const Place& source, std::function<Bytes()> content) {
    if (!staysInside(path))
        throw SourceError(source, inQuotes(path) + " lies outside the package");
    const auto [first, isNew] = files.try_emplace(path, File{source, std::move(content)});
    if (!isNew)
        throw SourceError::duplicate("the file " + inQuotes(path), source, first->second.source);
}

void OutputFolder::add(const std::string& path, const Place& source, Bytes content) {
    add(path, source, [bytes = std::move(content)] { return bytes; });
}

int OutputFolder::write() const {
    std::atomic<int> changed = 0;
    // A removal counts as a change only when the file was still there, as fs::remove then returns
    // true.
    for (const std::string& path : split(tryReadFile(folder / CONTENTS_FILE).value_or(""), "\n"))
        if (!files.contains(path) && staysInside(path) && fs::remove(folder / path))
            ++changed;

    std::string contents;
    Jobs jobs;
    for (const auto& file : files) {
        contents += file.first + "\n";
        // The jobs may run side by side, hence the atomic counter; map elements keep their
        // addresses until run.
        jobs.add([&] { changed += update(file.first, file.second.content()) ? 1 : 0; });
    }
    update(CONTENTS_FILE, contents);
    jobs.run();
    return changed;
}

bool OutputFolder::update(const std::string& path, const Bytes& content) const {
    if (tryReadFile(folder / path) == content)
        return false;
    writeFile(folder / path, content);
    return true;
}

} // namespace vx::pack
