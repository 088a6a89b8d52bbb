/*
 * Turns a banner's configuration into an ordered list of picture names, and builds the addresses
 * of the configuration and the pictures. Listed names come first. Without them the ordinary show
 * falls back to numbers, while advertising mode stays empty.
 */
#include "app/banner/BannerPlaylist.h"

#include "engine/base/Text.h"

#include <QHostAddress>

namespace vx {

namespace {

constexpr QLatin1String EXTENSION_IMAGE(".jpg");
constexpr QLatin1String VERSION_QUERY("?v=595");

/// This machine, by its name or by a loopback address such as 127.0.0.1.
bool isLocalHost(const QString& domain) {
    return domain == "localhost" || QHostAddress(domain).isLoopback();
}

QString folderAddress(const BannerRequest& request) {
    // With port 8080 a local server gets ":8080/" here. For other domains the port is not used.
    const QString path = isLocalHost(request.domain) ? ":" + numberText(request.httpPort) + "/" : QString("/_static/");
    return request.httpProtocol + request.domain + path + request.bannerURL;
}

QStringList listedNames(const Json& list) {
    QStringList names;
    // Anything but an array counts as an empty list, and of 20 entries the first 16 are kept.
    for (int index = 0; index < std::min(list.isArray() ? list.size() : 0, BannerPlaylist::MAX_PICTURES); ++index)
        names.append(list[index].text());
    return names;
}

QStringList numberedNames(int count) {
    // Without a usable count one picture named 0 remains, so the ordinary show is never empty.
    if (count <= 0)
        return {"0"};
    QStringList names;
    // A count of 3 gives 3, 2, 1, and a count of 20 starts at 16.
    for (int number = std::min(count, BannerPlaylist::MAX_PICTURES); number >= 1; --number)
        names.append(numberText(number));
    return names;
}

} // namespace

QString BannerPlaylist::configAddress(const BannerRequest& request) {
    return folderAddress(request) + "/config.json" + VERSION_QUERY;
}

BannerPlaylist::BannerPlaylist(const BannerRequest& request, const Json& config) : folder(folderAddress(request)) {
    const Json banner = config["BannerConfig"];
    // Read in both modes, since the banner hands the adverts to its success callback either way.
    adverts_ = listedNames(banner["loadAdvertising"]);
    names = request.isAdvertising ? adverts_ : listedNames(banner["loadBanner"]);
    isNumbered_ = names.isEmpty() && !request.isAdvertising;
    if (isNumbered_)
        names = numberedNames(banner["numberofimage"].integer());
}

QString BannerPlaylist::pictureAddress(int index) const {
    return folder + "/" + percentEncode(names.value(index)) + EXTENSION_IMAGE + VERSION_QUERY;
}

} // namespace vx
