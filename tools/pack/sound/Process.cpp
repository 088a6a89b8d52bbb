/*
 * Starts a program found through PATH, waits for it and turns a failed start, a death by signal or
 * a nonzero exit code into a SourceError. Input comes from /dev/null, so the child cannot wait for
 * a keyboard.
 */
#include "sound/Process.h"

#include "support/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vx::pack {

void run(Command command, const Place& place) {
    // These pointers lead into the strings of command, which must stay unchanged until the spawn.
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch.file("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // This must follow the opening of the log: both streams then share one file and one write
    // position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (refusal != 0)
        throw SourceError(place, "cannot start " + command[0] + "; is it installed?");

    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw SourceError(place, command[0] + " failed: " + trimmed(readFile(log)));
}

} // namespace vx::pack
