/*
 * Checks an address with `webAddress` before the installed browser's `launch` sees it, so each
 * implementation of `launch` is given only http or https URLs with a host.
 */
#include "engine/platform/Browser.h"

#include "engine/base/Runtime.h"

#include <QDesktopServices>

namespace vx {

std::optional<QUrl> webAddress(const QString& address) {
    const QUrl url(address);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    return url.isValid() && isWeb && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
}

Browser& Browser::Obj() {
    return Runtime::get<Browser>();
}

bool Browser::open(const QString& address, const QString& target) {
    const auto url = webAddress(address);
    // For a refused address this is false without a call of `launch`.
    return url && launch(*url, target);
}

bool SystemBrowser::launch(const QUrl& url, const QString&) {
    return QDesktopServices::openUrl(url);
}

} // namespace vx
