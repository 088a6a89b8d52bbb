/*
 * Picks one `IPlatform` for the run, installs it in the `Runtime`, and keeps the pointer to the
 * app object beside it. `Initialise` has to come before `platform()` gives anything, while `app()`
 * depends on `setApp` alone. The sharing functions at the end reach no platform object.
 */
#include "engine/platform/Device.h"

#include "engine/base/Debug.h"
#include "engine/base/Runtime.h"
#include "engine/platform/DeviceInfo.h"

#include <QPainter>

namespace vx::Device {

namespace {

struct State {
    IApp* app = nullptr;
    QImage testPicture;
};

IPlatform& installPlatform(BackKeyHandler onBackKey, const QString& siteDomain) {
    if (Mobile::isIOS())
        return Runtime::install<IPlatform, CPlatformIOS>();
    // Only this platform takes the back key's handler; on the others it is dropped unused.
    if (Mobile::isAndroid())
        return Runtime::install<IPlatform, CPlatformAndroid>(NativeStage::Obj(), std::move(onBackKey));
    // Serves whatever is neither iOS nor Android, so a desktop gets it as well as a web page.
    return Runtime::install<IPlatform, CPlatformFacebook>(siteDomain);
}

QImage drawTestPicture() {
    // This format has no alpha channel, which keeps the picture opaque whatever is painted on it.
    QImage picture(960, 640, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(picture.rect(), QGradient(QGradient::NightSky));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QGradient(QGradient::SunnyMorning));
    painter.drawEllipse(picture.rect().center(), 220, 220);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QString(), 48));
    painter.drawText(picture.rect(), Qt::AlignCenter, "Vantorix");
    return picture;
}

void logAskedFor(const char* operation) {
    if (Debug::DEBUG())
        Debug::log("Device::" + QString::fromLatin1(operation) + " is not offered on this platform");
}

} // namespace

void Initialise(BackKeyHandler onBackKey, const QString& siteDomain) {
    // An installed platform is the mark that this has run, so a second call neither replaces it
    // nor initialises it again.
    if (!platform())
        installPlatform(std::move(onBackKey), siteDomain).Initialise(NativeStage::Obj().facts());
}

IPlatform* platform() {
    return Runtime::find<IPlatform>();
}

IApp* app() {
    return Runtime::get<State>().app;
}

void setApp(Lifetime& lifetime, IApp& app) {
    Runtime::get<State>().app = &app;
    // Clears the pointer only if it still names the app that ended: when app B was set before A's
    // lifetime ends, B stays. `find` is used because the `State` itself may be gone by then.
    lifetime.onEnd([ended = &app] {
        if (auto* state = Runtime::find<State>(); state && state->app == ended)
            state->app = nullptr;
    });
}

QImage getOrCreateBitmapData() {
    QImage& picture = Runtime::get<State>().testPicture;
    if (picture.isNull())
        picture = drawTestPicture();
    // The copy shares its pixels with the kept picture until one of them is changed, so a caller
    // that paints on its own leaves the kept one as it was.
    return picture;
}

void socialComposerTwitter() {
    logAskedFor("socialComposerTwitter");
}

void postTwitter(const QString& /*message*/) {
    logAskedFor("postTwitter");
}

void socialComposerFacebook(bool /*withImage*/) {
    logAskedFor("socialComposerFacebook");
}

void sendGenericMessage() {
    logAskedFor("sendGenericMessage");
}

void sendGenericMessageWithImage() {
    logAskedFor("sendGenericMessageWithImage");
}

void sendEmail(const QString& /*subject*/, const QString& /*address*/, const QString& /*message*/) {}

} // namespace vx::Device
