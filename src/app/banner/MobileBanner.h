#pragma once

#include "app/banner/BannerDot.h"
#include "app/banner/BannerPlaylist.h"
#include "client/widgets/FormKeys.h"
#include "client/widgets/VxButton.h"

#include <map>

namespace vx {

/// A slide show of the operator's promotions, fetched over HTTP. Its host scales it, hides it, adds it to the display
/// and darkens what lies behind; it centres itself, and appears with its first picture. Escape stands for its close
/// button.
class MobileBanner : public UISprite, public IMobileBanner, public FormKeys {
public:
    MobileBanner();

    void Init(const BannerRequest& request, Callback<const QStringList&> onLoadedSucess,
              Callback<> onLoadedFault) override;
    void Close() override;
    VxButton& GetCloseButton() override { return *btnClose; }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void start(BannerPlaylist pictures);
    void buildDots();
    void select(int index);
    void loadPicture(int index);
    void showBanner(int index);
    void appear();
    void fail(const QString& address);

    Part<VxButton> btnClose;
    Part<UISprite> bg;
    Part<UISprite> mcDot;
    std::shared_ptr<Image> picture = make<Image>();
    std::vector<std::shared_ptr<BannerDot>> dots;

    BannerPlaylist playlist;
    std::map<int, TexturePtr> loadedPictures;
    Callback<const QStringList&> onSuccess;
    Callback<> onFault;
    /// The one load or fade that the show is waiting for.
    Lifetime step;
};

} // namespace vx
