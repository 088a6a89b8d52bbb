#pragma once

#include "engine/base/Callback.h"

#include <QStringList>

namespace vx {

class VxButton;

/// Where the banner's pictures are, and which of its two shows is wanted.
struct BannerRequest {
    /// The folder on the server, such as "assets/banner/en".
    QString bannerURL;
    bool isAdvertising = false;
    QString domain{};
    int httpPort = -1;
    /// With its "://".
    QString httpProtocol{};
};

class IBanner {
public:
    virtual ~IBanner() = default;

    /// Each callback runs at most once. Success means that the first picture is there, or, with an empty list of
    /// adverts in advertising mode, that there is nothing to show.
    virtual void Init(const BannerRequest& request, Callback<const QStringList&> onLoadedSucess,
                      Callback<> onLoadedFault) = 0;
    virtual void Close() = 0;
};

class IMobileBanner : public IBanner {
public:
    virtual VxButton& GetCloseButton() = 0;
};

} // namespace vx
