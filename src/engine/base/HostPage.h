#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

namespace vx {

/// The script bridge to a web page that hosts the client. `Runtime::find<HostPage>()` is null anywhere else.
class HostPage {
public:
    virtual ~HostPage() = default;

    /// Calls a function of the page and gives its result as text; none when the call fails.
    virtual std::optional<QString> call(const QString& function, const QJsonArray& arguments) = 0;
};

} // namespace vx
