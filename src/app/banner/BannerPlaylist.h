#pragma once

#include "app/banner/IBanner.h"
#include "engine/base/Json.h"

namespace vx {

/// Which pictures a banner shows, in what order, and their addresses.
class BannerPlaylist {
public:
    /// As many as there is room for dots. What a server lists beyond them is left out.
    static constexpr int MAX_PICTURES = 16;

    static QString configAddress(const BannerRequest& request);

    BannerPlaylist() = default;
    /// Named pictures run in the order of their list, numbered ones from the highest number down.
    BannerPlaylist(const BannerRequest& request, const Json& config);

    /// Zero only in advertising mode, when there are no adverts.
    int size() const { return int(names.size()); }
    /// The pictures are numbered instead of named.
    bool isNumbered() const { return isNumbered_; }
    QString pictureAddress(int index) const;
    const QStringList& adverts() const { return adverts_; }

private:
    QString folder;
    QStringList names;
    QStringList adverts_;
    bool isNumbered_ = false;
};

} // namespace vx
