/*
 * Walks through the ports of one host, then moves on to the next host until none is left. The
 * selected pair is the whole state of the walk: the next step is worked out from it, and loading
 * new lists does not reset it.
 */
#include "client/config/SocketRotation.h"

#include <QSet>

#include <limits>

namespace vx {

bool SocketRotation::LoadSocketDomainsAndPorts(const std::optional<QStringList>& newDomains,
                                               const std::optional<std::vector<int>>& newPorts) {
    domains.clear();
    ports.clear();
    if (!newDomains || !newPorts)
        return false;

    domains = *newDomains;
    domains.removeDuplicates();
    QSet<int> seen;
    for (const int port : *newPorts) {
        if (!seen.contains(port))
            ports.append(port);
        seen.insert(port);
    }
    return true;
}

bool SocketRotation::SelectSocketDomain(bool firstTime, bool isDesktopVersion) {
    // On the desktop `firstTime` has no effect, and the walk goes on from the host already
    // selected.
    if (firstTime && !isDesktopVersion) {
        selectedSocketDomain = domains.value(0);
        selectedSocketPort = 0;
    } else if (!selectedSocketDomain.isEmpty() && ports.endsWith(selectedSocketPort)) {
        selectNextDomain();
    }
    if (selectedSocketDomain.isEmpty())
        return false;
    selectedSocketPort = GetNewSocketPort();
    return selectedSocketPort > 0 && selectedSocketPort <= std::numeric_limits<quint16>::max();
}

int SocketRotation::GetNewSocketPort() const {
    if (ports.isEmpty())
        return 0;
    // Port 0 stands for none, even in a list that holds it.
    const qsizetype position = selectedSocketPort == 0 ? -1 : ports.indexOf(selectedSocketPort);
    // Position -1, for no port or one not in the list, leads to index 0.
    return ports[(position + 1) % ports.size()];
}

void SocketRotation::selectNextDomain() {
    // A host that is not in the list gives -1 + 1 = 0, the first one. Past the last host value()
    // gives an empty string, which ends the walk.
    selectedSocketDomain = domains.value(domains.indexOf(selectedSocketDomain) + 1);
    selectedSocketPort = 0;
}

} // namespace vx
