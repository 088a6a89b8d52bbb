#include "engine/display/Painter.h"
#include "engine/display/Png.h"
#include "engine/net/Package.h"
#include "support/Scenario.h"
#include "support/scenario/NiuniuScript.h"

#include <QBuffer>

namespace vx {
namespace {

/// The mean difference of the channels, from 0 to 255, between a picture and its copy reduced to half its size and
/// enlarged again: what the picture shows beyond half its density.
double fineDetail(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QImage coarse = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* fine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* blurred = reinterpret_cast<const QRgb*>(coarse.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += std::abs(qRed(fine[x]) - qRed(blurred[x])) + std::abs(qGreen(fine[x]) - qGreen(blurred[x])) +
                   std::abs(qBlue(fine[x]) - qBlue(blurred[x]));
    }
    return sum / (3.0 * image.width() * image.height());
}

/// A window of twice the density, as with QT_SCALE_FACTOR=2.
class PictureDetail : public Scenario {
protected:
    PictureDetail() { options.windowSize = {2048, 1536}; }
    ~PictureDetail() override { TexturePage::setScreenDensity(0); }

    /// The stage drawn at density 2, its pictures decoded for a screen of this many pixels to the point.
    QImage drawnWithPicturesFor(double density) {
        TexturePage::setScreenDensity(density);
        return snapshot(stage(), 2);
    }

    /// The pictures of a screen at density 2 are as fine as they are stored, clearly finer than at density 1, whose
    /// copy is what a halved page would give. Text is drawn at the window's density in both.
    void expectFineDetail(const char* screen) {
        const double atDensityTwo = fineDetail(drawnWithPicturesFor(2));
        const double atDensityOne = fineDetail(drawnWithPicturesFor(1));
        EXPECT_GT(atDensityTwo, 1.15 * atDensityOne) << screen << ": " << atDensityTwo << " against " << atDensityOne;
    }
};

TEST_F(PictureDetail, LoginLobbyAndTableKeepTheirFineDetailAtDensityTwo) {
    start();
    expectFineDetail("login");

    logIn();
    expectFineDetail("lobby");

    NiuniuScript table(*this);
    table.fillSeats();
    table.seatPlayer();
    table.startHand();
    table.nameDealer(1, {1, 2});
    advance(2s);
    table.askForBets();
    table.deal();
    advance(5s);
    expectFineDetail("table");
}

/// The login screen at density 1, drawn from the package with these files in place of its own.
QImage loginScreenAtDensityOne(const std::map<QString, QByteArray>& overlay) {
    ScriptedClient client;
    client.options.overlay = overlay;
    client.start();
    TexturePage::setScreenDensity(1);
    QImage shown = snapshot(client.stage());
    TexturePage::setScreenDensity(0);
    EXPECT_THAT(client.takeFailures(), testing::IsEmpty());
    return shown;
}

TEST(HalvedAtlas, TheLoginScreenAtDensityOneIsDrawnFromItsAtlasAtHalfTheSizeAndLooksAsWithoutIt) {
    const QString description = "assets/x2/preloader.xml";
    const QString halved = "assets/x2/preloader.halved.png";
    QByteArray withoutHalved = Package(VX_PACKAGE_DIR).read(description);
    withoutHalved.replace(R"( halvedImagePath="preloader.halved.png")", "");
    QImage blank(inspectPng(Package(VX_PACKAGE_DIR).read(halved)).size, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QBuffer blankFile;
    blank.save(&blankFile, "PNG");

    const QImage fromTheHalved = loginScreenAtDensityOne({});
    EXPECT_TRUE(loginScreenAtDensityOne({{description, withoutHalved}}) == fromTheHalved);
    EXPECT_FALSE(loginScreenAtDensityOne({{halved, blankFile.data()}}) == fromTheHalved) << "it is the one drawn";
}

} // namespace
} // namespace vx
