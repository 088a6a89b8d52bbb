/*
 * Adds a row of suggested amounts to the buy-in form. Each offer builds new BuyInOptions and a new
 * row of radio buttons, whose indices are places in that list. A selected button sets the amount
 * from its option, and showAmount goes the other way, from an amount to the button that stands for
 * it. Both read options, so an offer has to come before either.
 */
#include "screens/niuniu/NNBuyInForm.h"

#include "client/config/Language.h"
#include "client/protocol/GameScreenData.h"
#include "client/protocol/TableMessages.h"
#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/Globalization.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace vx {

namespace {

constexpr double OPTION_GAP = 50;
constexpr double OPTION_ROW_MARGINS = 110;
/// A short row would otherwise grow taller than the room that it has.
constexpr double LARGEST_OPTION_SCALE = 0.6;
// The same value that BuyInOptions::indexOf gives for an amount without an option, so showAmount
// can pass that result on as it is.
constexpr int NONE_SELECTED = -1;

QString captionOf(const BuyInOptions::Option& option) {
    const Language& language = Language::Obj();
    // Only an option of exactly one round takes the singular text, and one without rounds is the
    // highest amount.
    const QString worth = option.rounds ? fillPlaceholder(language.text(*option.rounds == 1 ? "round" : "rounds"),
                                                          "count", numberText(*option.rounds))
                                        : language.text("max");
    return worth + '\n' + Globalization::formatCurrency(option.amount.amount());
}

} // namespace

NNBuyInForm::NNBuyInForm() : BuyInForm(viewSettings("game_NiuNiu/TMobileBuyinForm")) {}

void NNBuyInForm::declareParts(PartBinder& parts) {
    BuyInForm::declareParts(parts);
    parts.bind("closeButton", closeButton);
}

void NNBuyInForm::built() {
    BuyInForm::built();
    Helpers::widenWithStage(*this, *bg, *closeButton);
    optionRow = add<Sprite>();
    optionRow->setName("options");
    optionButtons.selected.connect(lifetime(), [this](const RadioButton& button) {
        setAmount(options->list().at(button.index()).amount.amount());
    });
    // What the player types is his own choice: no preset stays marked beside it. Leaving the input marks the preset
    // that the amount turned out to be, if any.
    briAmt->changed.connect(lifetime(), [this] {
        if (briAmt->hasFocus())
            optionButtons.selectButtonInGroup(NONE_SELECTED, false);
    });
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);
}

void NNBuyInForm::offer(const BuyinRangeData& range) {
    // Replaces the options of an earlier offer. The extra amount is for a first join only, so a
    // rebuy starts at the plain minimum. gameData must be set by now.
    options.emplace(BuyInOptions::Terms{.lowest = range.minBuyInAmount,
                                        .highest = range.maxBuyInAmount,
                                        .extra = isRebuy ? 0 : range.extraBuyInAmount,
                                        .minJoinAmount = gameData->table->tableInfo.minJoinAmount,
                                        .chipsOnTable = chipsOnTable});
    showOptions();
}

void NNBuyInForm::showAmount(Cents amount) {
    briAmt->setText(numberText(amount.amount()));
    optionButtons.selectButtonInGroup(options->indexOf(amount), false);
}

void NNBuyInForm::showOptions() {
    optionButtons.removeAllButtonsInGroup();
    for (int index = 0; const BuyInOptions::Option& option : options->list()) {
        const auto button = optionButtons.addNewButtonToGroup(index, RadioGroup::Look::Niuniu);
        button->setText(captionOf(option));
        // The index is raised here, at its last use in the pass, so the button above is registered
        // under its own place. With buttons 200 wide they stand at 0, 250 and 500.
        button->setX(index++ * (button->width() + OPTION_GAP));
        optionRow->addChild(button);
    }
    optionRow->alignPivot();
    // Measured once all buttons are in. On a form 900 wide, a row of 1580 gets 790 / 1580 = 0.5,
    // while a row of 1000 would get 0.79 and is held at 0.6.
    optionRow->setScale(
        std::min(LARGEST_OPTION_SCALE, (bg->width() - OPTION_ROW_MARGINS) / optionRow->localBounds().width()));
    optionRow->setPosition(chooserMiddle());
    // The first option is the lowest amount, or the only one, and the list is never empty.
    optionButtons.selectButtonInGroup(0);
}

} // namespace vx
