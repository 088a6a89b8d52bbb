/*
 * Turns the program's arguments into a CommandLine, or throws an Error with a text for the user.
 * Qt's parser splits the options, then small helpers check the folder, the start parameters and
 * the window size. Asking for help is only noted in the result, so acting on it is left to the
 * caller.
 */
#include "app/CommandLine.h"

#include "engine/base/Guard.h"
#include "engine/base/Text.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace vx {

namespace {

constexpr int SHORTEST_SIDE = 200;
constexpr int LONGEST_SIDE = 16'384;

QString existingFolder(const QString& path) {
    const QFileInfo folder(path);
    if (!folder.isDir())
        throw Error("The overlay '" + path + "' is no folder.");
    // Made absolute, so that a later change of the working directory does not move the overlay.
    return folder.absoluteFilePath();
}

QSize windowSizeOf(const QString& text) {
    if (const auto size = parseWindowSize(text))
        return *size;
    throw Error(QString("The size must read WxH, with sides from %1 to %2.").arg(SHORTEST_SIDE).arg(LONGEST_SIDE));
}

QHash<QString, QString> startParametersOf(const QStringList& pairs) {
    QHash<QString, QString> parameters;
    for (const QString& pair : pairs) {
        // Below 1 covers both a missing '=' (-1) and an empty name (0), while an empty value
        // passes. The message does not repeat the pair, which may hold a login.
        if (pair.indexOf('=') < 1)
            throw Error("A start parameter must read NAME=VALUE.");
        // When a name is repeated, the last value wins.
        parameters[textBefore(pair, "=")] = textAfter(pair, "=");
    }
    return parameters;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments, const QString& queryOfEnvironment) {
    QCommandLineParser parser;
    for (const char* name : {"overlay", "query", "param", "size"})
        parser.addOption({name, {}, "value"});
    parser.addOption(QCommandLineOption("offline"));
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));

    // The parser skips the first element as the program's name, so one is put in front, and the
    // arguments must come without their own. Unlike process(), parse() returns false on an error
    // instead of ending the program.
    if (!parser.parse(QStringList{"vantorix"} + arguments))
        throw Error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw Error("Every argument must belong to an option.");

    CommandLine result;
    if (parser.isSet("overlay"))
        result.overlayFolder = existingFolder(parser.value("overlay"));
    // An empty --query still counts as set and so overrides the environment.
    result.pageQuery = parser.isSet("query") ? parser.value("query") : queryOfEnvironment;
    if (result.pageQuery.startsWith('?'))
        result.pageQuery.remove(0, 1);
    result.startParameters = startParametersOf(parser.values("param"));
    if (parser.isSet("size"))
        result.windowSize = windowSizeOf(parser.value("size"));
    result.offline = parser.isSet("offline");
    result.wantsHelp = parser.isSet("help");
    return result;
}

QString CommandLine::usage() {
    return R"(Usage: vantorix [--overlay DIR] [--query 'a=b&c=d'] [--param NAME=VALUE]... [--size WxH] [--offline]

  --overlay DIR       A file in this folder takes the place of the package's file of the same path.
                      Its deployment.json replaces the package's settings key by key.
  --query QUERY       The page query: op, lang, token, domain, forTester=1, p2pVerbose=1 (the debug log).
                      VANTORIX_QUERY does the same and keeps a token out of the process list.
  --param NAME=VALUE  A start parameter, as an operator's site hands over a login. May be repeated.
  --size WxH          The size of the window, such as 1280x720.
  --offline           Plays recorded traffic in place of a server.
  -h, --help          Shows this text.
)";
}

std::optional<QSize> parseWindowSize(const QString& text) {
    // Five digits at most keep each side below 100,000, so toInt() cannot overflow.
    static const QRegularExpression form(QRegularExpression::anchoredPattern("([0-9]{1,5})x([0-9]{1,5})"));
    const auto match = form.match(text);
    // Without a match both captures are empty and read as 0, which the check of the shorter side
    // then refuses.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    // Both limits are themselves allowed: 200x16384 passes, 1280x199 does not.
    if (shorter < SHORTEST_SIDE || longer > LONGEST_SIDE)
        return std::nullopt;
    return size;
}

} // namespace vx
