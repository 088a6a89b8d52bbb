/*
 * Fetches the packages whenever the form is shown and builds a row for each, while the form itself
 * opens without waiting. The answer passes through the shared ChipPackageListData to showPackages,
 * and a tap on a row goes out as packageChosen. request spans one fetch and its spinner: the
 * answer, a new fetch or the closing of the form ends it.
 */
#include "screens/account/store/UIBuyChipPackageForm.h"

#include "client/config/GameSetting.h"
#include "client/model/UserData.h"
#include "client/session/OperatorEndpoint.h"
#include "client/widgets/LoadingAnimation.h"
#include "engine/base/Globalization.h"
#include "screens/account/store/UIChipPackageButton.h"

namespace vx {

namespace {

constexpr double ROW_GAP = 1.5;
constexpr double SPINNER_SCALE = 2;

} // namespace

void UIBuyChipPackageForm::declareParts(PartBinder& parts) {
    FullScreenForm::declareParts(parts);
    parts.show<UISprite>("decoration");
    parts.bind("chipLabel", chipLabel);
    parts.bind("holder", holder);
    parts.bind("sliderTrack", sliderTrack);
    parts.bind("sliderThumb", sliderThumb);
}

void UIBuyChipPackageForm::built() {
    FullScreenForm::built();
    window = holder->add<ScrollWindow>(holder->layoutSize());
    window->setIndicator(sliderTrack, sliderThumb);
}

void UIBuyChipPackageForm::Show() {
    loadPackages();
    RefreshChipLabel();
    showFullScreen();
}

void UIBuyChipPackageForm::RefreshChipLabel() {
    chipLabel->setText(Globalization::formatCurrency(UserData::player().cash));
}

void UIBuyChipPackageForm::loadPackages() {
    request.end();
    LoadingAnimation::showOver(*holder, SPINNER_SCALE, request);
    const QString address = GameSetting::Obj().authenticateConfigData.FullChipPackageUrl();
    callEndpoint(address, std::nullopt, request, [this](const EndpointReply& reply) {
        // After a transport error the rows already shown stay in place.
        if (reply.transportError.isEmpty()) {
            auto& list = Runtime::get<ChipPackageListData>();
            list.loadFrom(reply.content);
            showPackages(list.items);
        }
        // This takes the spinner away after success and failure alike. It comes last because the
        // handler itself is bound to request.
        request.end();
    });
}

void UIBuyChipPackageForm::showPackages(const std::vector<ChipPackage>& packages) {
    Sprite& rows = window->content();
    rows.removeChildren();
    double top = 0;
    for (std::size_t index = 0; index < packages.size(); ++index) {
        const ChipPackage& package = packages[index];
        const auto row = rows.add<UIChipPackageButton>(package);
        row->setName("package_" + numberText(double(index)));
        row->buyChipButton->setName(row->name());
        // The handler holds a copy of the package and is bound to the row, so it goes when the
        // rows are rebuilt.
        row->buyChipButton->clickTap.connect(row->lifetime(), [this, package] { packageChosen(package); });
        row->setY(top);
        // Rows 50 high would start at 0, 51.5 and 103. The gap after the last one counts towards
        // the content's length.
        top += row->height() + ROW_GAP;
    }
    window->setContentLength(top);
    window->scrollTo(0);
}

} // namespace vx
