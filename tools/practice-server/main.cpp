/*
 * Reads the command line, starts the practice server with its listener and runs the event loop
 * until it ends. Bad options and failures to start are thrown as exceptions, which main() turns
 * into one line on the error stream and a failing exit code.
 */
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/base/SystemClock.h"
#include "practice-server/net/Listener.h"
#include "practice-server/net/Overlay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <iostream>

using namespace vx;
using namespace vx::practice;

namespace {

constexpr double SLOWEST = 0.1;
constexpr double FASTEST = 1'000;

// The reader passed in sets both the type and the range: with toUShort, 70000 fails just as "abc"
// does, because Qt reports either through isNumber.
template <typename Number>
Number numberOption(const QCommandLineParser& parser, const QString& name, Number (QString::*read)(bool*, int) const) {
    bool isNumber = false;
    const Number value = (parser.value(name).*read)(&isNumber, 10);
    if (!isNumber)
        throw Error("--" + name + " needs a whole number in its range");
    return value;
}

int serve(const QCommandLineParser& parser) {
    const double speed = parser.value("speed").toDouble();
    // Written as a negated range so that NaN is refused too. Text that is no number reads as 0,
    // which is below SLOWEST.
    if (!(speed >= SLOWEST && speed <= FASTEST))
        throw Error(QString("--speed needs a number from %1 to %2").arg(SLOWEST).arg(FASTEST));
    const QString game = parser.value("game");
    if (game != "niuniu" && game != "solvarra")
        throw Error("--game needs niuniu or solvarra");
    const quint64 seed = numberOption(parser, "seed", &QString::toULongLong);

    // Locals are destroyed in reverse, so the listener goes before the server it refers to, and
    // the runtime goes last.
    const Runtime runtime;
    PracticeServer server(Runtime::install<Clock, SystemClock>(), {seed, speed});
    const Listener listener(server, numberOption(parser, "http-port", &QString::toUShort),
                            numberOption(parser, "socket-port", &QString::toUShort));
    // Has to wait for the listener: with port 0 the real port is known only once it listens.
    if (parser.isSet("overlay"))
        writeOverlay(parser.value("overlay"), listener.httpPort(), game == "niuniu" ? Game::Niuniu : Game::Solvarra);
    // Names the seed so that a run with a random one can be repeated with --seed. The flush lets a
    // program that reads this through a pipe see the ports at once.
    std::cout << "Practice server on http://127.0.0.1:" << listener.httpPort() << ", socket port "
              << listener.socketPort() << ", seed " << seed << '\n'
              << std::flush;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("A Vantorix server with pretend money and bots, for this machine only.");
    parser.addHelpOption();
    parser.addOptions({
        {"overlay", "Write the client's overlay into this folder once the server listens.", "folder"},
        {"game", "The game that the overlay enters: niuniu or solvarra.", "game", "niuniu"},
        {"http-port", "The port of the endpoints; any free one by default.", "port", "0"},
        {"socket-port", "The port of the lobby server; any free one by default.", "port", "0"},
        {"seed", "Deal the hands of this seed.", "number", QString::number(QRandomGenerator::system()->generate())},
        {"speed", "Play this many times faster.", "factor", "1"},
    });
    // Ends the program itself on --help or an unknown option, so serve() sees only options that
    // are declared above.
    parser.process(application);
    try {
        return serve(parser);
    } catch (const std::exception& error) {
        std::cerr << "practice-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
