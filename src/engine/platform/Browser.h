#pragma once

#include <QUrl>

#include <optional>

namespace vx {

/// The address as a URL if it is an http or https address with a host. Nothing else is ever opened, because the
/// system would hand other schemes to arbitrary programs.
std::optional<QUrl> webAddress(const QString& address);

/// The player's web browser.
class Browser {
public:
    static Browser& Obj();
    virtual ~Browser() = default;

    /// Opens a `webAddress` and tells whether that worked. The target names a window of a hosting page.
    bool open(const QString& address, const QString& target = "_blank");

private:
    virtual bool launch(const QUrl& url, const QString& target) = 0;
};

class SystemBrowser final : public Browser {
    bool launch(const QUrl& url, const QString& target) override;
};

} // namespace vx
