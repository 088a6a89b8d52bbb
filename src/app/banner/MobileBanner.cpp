/*
 * Runs a slide show. Init loads the configuration, start sets up the playlist and the dots, and
 * select shows a picture that is already loaded or fetches it first. showBanner fades the picture
 * in, holds it, dims it and selects the next, so the show goes round until a load fails or Close
 * is called. Loads and picture fades share the step lifetime, and ending it cancels whatever was
 * due next.
 */
#include "app/banner/MobileBanner.h"

#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Debug.h"
#include "engine/display/Tween.h"
#include "engine/net/DataLoader.h"

namespace vx {

namespace {

constexpr Seconds FADE_IN_TIME = 2s;
constexpr Seconds SHOW_TIME = 5s;
constexpr Seconds FADE_OUT_TIME = 1s;
// Not zero, so the old picture stays faintly in view while the next one loads.
constexpr double FADED_ALPHA = 0.2;
constexpr double DOT_PITCH = 30;
constexpr double DOT_MARGIN = 5;

} // namespace

MobileBanner::MobileBanner() : UISprite(viewSettings("preloader/MobileBanner")) {}

void MobileBanner::declareParts(PartBinder& parts) {
    parts.bind("btnClose", btnClose);
    parts.bind("bg", bg);
    parts.bind("mcDot", mcDot);
}

void MobileBanner::built() {
    picture->setName("picture");
    btnClose->setCursor(Cursor::Hand);
    btnClose->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*btnClose);
}

void MobileBanner::Init(const BannerRequest& request, Callback<const QStringList&> onLoadedSucess,
                        Callback<> onLoadedFault) {
    onSuccess = std::move(onLoadedSucess);
    onFault = std::move(onLoadedFault);
    Helpers::AlignToStage(*this, HAlign::Center, VAlign::Center);

    const QString address = BannerPlaylist::configAddress(request);
    DataLoader::load({address, ResponseType::Json}, step, [this, request, address](const DataLoaderResponse& response) {
        if (response.failed())
            fail(address);
        else
            start({request, response.json});
    });
}

void MobileBanner::start(BannerPlaylist pictures) {
    playlist = std::move(pictures);
    if (playlist.size() == 0) {
        onSuccess.callOnce({});
        return;
    }
    if (playlist.size() > 1)
        buildDots();
    select(0);
}

void MobileBanner::buildDots() {
    const QSizeF strip = mcDot->layoutSize();
    // A numbered row stands half a pitch further right than a named one.
    const int pitches = playlist.isNumbered() ? playlist.size() - 1 : playlist.size();
    // On a strip 300 wide, four named pictures start at (300 - 120) / 2 = 90 and four numbered
    // ones at (300 - 90) / 2 = 105.
    const double left = (strip.width() - DOT_PITCH * pitches) / 2;
    for (int index = 0; index < playlist.size(); ++index) {
        const auto& dot = dots.emplace_back(mcDot->add<BannerDot>());
        dot->setName("dot" + numberText(index));
        dot->setPosition(left + DOT_PITCH * index, strip.height() - dot->height() - DOT_MARGIN);
        dot->clickTap.connect(lifetime(), [this, index] { select(index); });
    }
}

void MobileBanner::select(int index) {
    // Ends a load, fade or pause still under way. Otherwise a tap on a dot would leave the earlier
    // picture's timer running, and it would move the show on again.
    step.end();
    for (int each = 0; each < std::ssize(dots); ++each)
        dots[each]->setOn(each == index);
    // Pictures are kept until Close, so later rounds need no loading.
    if (loadedPictures.contains(index))
        showBanner(index);
    else
        loadPicture(index);
}

void MobileBanner::loadPicture(int index) {
    const QString address = playlist.pictureAddress(index);
    DataLoader::load({address, ResponseType::Image}, step, [this, index, address](const DataLoaderResponse& response) {
        if (response.image.isNull()) {
            fail(address);
            return;
        }
        loadedPictures[index] = Texture::fromImage(response.image);
        showBanner(index);
        // Runs for each picture that is loaded, but only the first one reaches the caller.
        onSuccess.callOnce(playlist.adverts());
    });
}

void MobileBanner::showBanner(int index) {
    // A picture keeps its own size, centred in the holder; only one too large for it is made smaller.
    const QSizeF room = bg->layoutSize();
    const QSizeF own = loadedPictures[index]->size();
    // The two sizes are equal only if both sides fit. In a room of 400 by 300, a picture of 200 by
    // 100 stays as it is, and one of 800 by 300 becomes 400 by 150.
    const QSizeF shown = own.boundedTo(room) == own ? own : own.scaled(room, Qt::KeepAspectRatio);
    picture->setTexture(loadedPictures[index]);
    picture->setSize(shown.width(), shown.height());
    picture->setPosition((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
    picture->setAlpha(0);
    bg->addChild(picture);
    if (!visible())
        appear();

    const Tween fadeIn = tween(step, *picture, FADE_IN_TIME, Ease::QuadOut).alpha(1);
    if (playlist.size() == 1)
        return;
    // The remainder closes the circle: of three pictures, index 2 is followed by 0.
    fadeIn.then([this, next = (index + 1) % playlist.size()] {
        // With the 2 s fade-in before it, a picture has 2 + 5 + 1 = 8 s until the next is
        // selected.
        tween(step, *picture, FADE_OUT_TIME).delay(SHOW_TIME).alpha(FADED_ALPHA).then([this, next] { select(next); });
    });
}

void MobileBanner::appear() {
    setVisible(true);
    setAlpha(0);
    // Bound to the banner's own lifetime and not to step, so that choosing another picture does
    // not leave the banner half transparent.
    tween(lifetime(), *this, FADE_IN_TIME, Ease::QuadOut).alpha(1);
}

void MobileBanner::fail(const QString& address) {
    if (Debug::DEBUG())
        Debug::log("Warning: Cannot load " + address);
    // The show stops at the picture before, which has already begun to fade.
    picture->setAlpha(1);
    // An earlier success does not hold this back: a later picture that cannot be loaded still
    // reports the fault.
    onFault.callOnce();
}

void MobileBanner::Close() {
    step.end();
    // Stops the fade-in begun by appear(), which ending step does not reach.
    killTweensOf(*this);
    // buildDots() appends, so the list must be empty before another Init.
    for (const auto& dot : std::exchange(dots, {}))
        dot->removeFromParent();
    loadedPictures.clear();
    picture->setTexture(nullptr);
    removeFromParent();
}

} // namespace vx
