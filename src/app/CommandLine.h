#pragma once

#include <QHash>
#include <QSize>
#include <QStringList>

#include <optional>

namespace vx {

/// What the program was asked for when it was started.
struct CommandLine {
    /// Throws an Error that says what is wrong. `--query` takes the place of the environment's query.
    static CommandLine parse(const QStringList& arguments, const QString& queryOfEnvironment = {});
    static QString usage();

    QString overlayFolder;
    QString pageQuery;
    QHash<QString, QString> startParameters;
    std::optional<QSize> windowSize;
    bool offline = false;
    bool wantsHelp = false;
};

/// Reads "1280x720". None for anything else, and for a size that no window can have.
std::optional<QSize> parseWindowSize(const QString& text);

} // namespace vx
