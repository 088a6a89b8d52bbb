#pragma once

#include "support/Printers.h"
#include "support/scenario/ScriptedClient.h"

#include <gmock/gmock.h>

namespace vx {

/// The base of scenario tests; docs/testing.md shows how to write one. A failure that the client caught fails the test,
/// unless the test has taken it with `takeFailures`.
class Scenario : public testing::Test, public ScriptedClient {
protected:
    using ScriptedClient::ScriptedClient;

    ~Scenario() override { EXPECT_THAT(takeFailures(), testing::IsEmpty()) << "The client caught a failure."; }
};

/// Matches exactly this request: `request("betIn", tableId, "30")`.
template <typename... Arguments>
testing::Matcher<const QJsonArray&> request(const QString& name, const Arguments&... arguments) {
    QJsonArray expected;
    expected.append(name);
    (expected.append(QJsonValue(arguments)), ...);
    return testing::Eq(expected);
}

/// Matches a request by its name, whatever its arguments.
MATCHER_P(requestNamed, name, "is a request named " + QString(name).toStdString()) {
    return arg.at(0) == QString(name);
}

/// Matches a `QString` that contains the text.
MATCHER_P(hasText, text, "contains \"" + QString(text).toStdString() + '"') {
    return arg.contains(QString(text));
}

} // namespace vx
