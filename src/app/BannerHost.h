#pragma once

#include "app/banner/IBanner.h"

#include <memory>

namespace vx {

class MobileBanner;
class Quad;

/// Puts the promotion banner on the stage, one at a time, over a dark layer that goes when the banner is closed.
class BannerHost {
public:
    /// Does nothing while an earlier banner is loading.
    void show(const BannerRequest& request, Callback<> onNoAdverts);

private:
    void darken();
    void remove();

    bool isLoading = false;
    std::shared_ptr<MobileBanner> banner;
    std::shared_ptr<Quad> darkLayer;
    Lifetime showing;
};

} // namespace vx
