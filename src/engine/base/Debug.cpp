#include "engine/base/Debug.h"

#include "engine/base/Clock.h"
#include "engine/base/DateUtils.h"
#include "engine/base/HostPage.h"
#include "engine/base/Runtime.h"
#include "engine/base/Secrets.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <utility>

namespace vx {
namespace {

struct DebugState {
    bool isOn = false;
    Debug::Output output;
};

void write(const QString& line);

/// A page that hosts the client shows the line in its own console too, with the parts joined without a blank. The
/// page's console is a courtesy: when it fails, the debug output says so and still gets the line.
void writeToPage(const QString& line) {
    auto* page = Runtime::find<HostPage>();
    if (!page)
        return;
    try {
        page->call("console.log", {line});
    } catch (const std::exception& error) {
        write(Secrets::redact("The page's console failed: " + QString::fromUtf8(error.what())));
    }
}

void write(const QString& line) {
    if (const auto* state = Runtime::find<DebugState>(); state && state->output)
        state->output(line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

using Member = std::pair<QString, QJsonValue>;

QList<Member> membersOf(const QJsonValue& value) {
    QList<Member> members;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        members.append({member.key(), member.value()});
    const QJsonArray array = value.toArray();
    for (qsizetype index = 0; index < array.size(); ++index)
        members.append({QString::number(index), array[index]});
    return members;
}

QString leafText(const QJsonValue& value) {
    if (value.isArray())
        return "[]";
    if (value.isObject())
        return "{}";
    return value.isNull() ? "null" : value.toVariant().toString();
}

QString renderMembers(const QJsonValue& value, int depth) {
    const QString newLine = u'\n' + QString(depth, u'\t');
    if (value.isNull() || value.isUndefined())
        return newLine + "null";

    QStringList entries;
    for (const auto& [key, member] : membersOf(value)) {
        const QString head = newLine + key + ": ";
        if (Secrets::isSecretName(key))
            entries.prepend(head + Secrets::MASK);
        else if (Debug::hasNoChildProperty(member))
            entries.prepend(head + leafText(member));
        else if (member.isArray())
            entries.append(head + u'[' + renderMembers(member, depth + 1) + newLine + u']');
        else
            entries.append(head + u'{' + renderMembers(member, depth + 1) + newLine + u'}');
    }
    return entries.join(u',');
}

} // namespace

bool Debug::DEBUG() {
    const auto* state = Runtime::find<DebugState>();
    return state && state->isOn;
}

void Debug::turnOn() {
    Runtime::get<DebugState>().isOn = true;
}

void Debug::log(const QString& text, Timestamp timestamp) {
    if (!DEBUG())
        return;
    QString line = Secrets::redact(text);
    QString prefix;
    if (timestamp == Timestamp::With) {
        prefix = u'[' + now() + "] ";
        line.remove(u'\\');
    }
    writeToPage(prefix + line);
    // The debug output puts a blank between the two parts.
    write(prefix.isEmpty() || line.isEmpty() ? prefix + line : prefix + u' ' + line);
}

void Debug::handleError(const QString& message) {
    if (DEBUG())
        log("\n " + message);
}

void Debug::handleError(const QString& message, const std::exception& error) {
    if (DEBUG())
        handleError(message + ": " + QString::fromUtf8(error.what()));
}

void Debug::report(const QString& text) {
    write(Secrets::redact(text));
}

void Debug::debugObject(const QJsonValue& object, int level, QStringList* output) {
    const QString indentation(level, u'\t');
    const QString text = indentation + "{ " + renderMembers(object, level + 1) + u'\n' + indentation + "}\n";
    if (!output)
        log(text, Timestamp::Without);
    else if (output->isEmpty())
        output->append(text);
    else
        output->first() = text;
}

bool Debug::hasNoChildProperty(const QJsonValue& value) {
    return value.toObject().isEmpty() && value.toArray().isEmpty();
}

QString Debug::now() {
    const Clock* clock = Runtime::find<Clock>();
    return clock ? formatDateTime(clock->now()) : QString();
}

QString Debug::formatDateTime(const QDateTime& time, bool withGMT) {
    return time.toLocalTime().toString(u"dd/MM/yyyy HH:mm:ss") + (withGMT ? DateUtils::GMT_SUFFIX : "");
}

void Debug::setOutput(Output output) {
    Runtime::get<DebugState>().output = std::move(output);
}

} // namespace vx
