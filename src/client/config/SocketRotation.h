#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace vx {

/// Goes through the lobby servers that an authentication named: every port of the first host, then of the next.
class SocketRotation {
public:
    /// Takes both lists without their repeats. When either is missing it keeps neither, and the result is false.
    bool LoadSocketDomainsAndPorts(const std::optional<QStringList>& newDomains,
                                   const std::optional<std::vector<int>>& newPorts);

    /// Selects the first host and port, or the next. False when none is left, or the port is not a usable one.
    bool SelectSocketDomain(bool firstTime = false, bool isDesktopVersion = false);

    /// The port after the selected one, going round; 0 without ports.
    int GetNewSocketPort() const;

    QString selectedSocketDomain;
    int selectedSocketPort = 0;

private:
    void selectNextDomain();

    QStringList domains;
    QList<int> ports;
};

} // namespace vx
