/*
 * Offers the betting choices and sends the one taken. SetGameInfo() works out a BetOffer and sets
 * up buttons and slider from it, and changes of the slider come back through RefreshBetValue(),
 * which keeps the amount to be raised. A tap locks the other controls and shows a spinner until
 * setEnabled() clears both. Initialise() has to come first, as the other steps write to the
 * table's data through a pointer that is null until then.
 */
#include "screens/solvarra/SVActionPanel.h"

#include "client/config/Language.h"
#include "client/config/SoundManager.h"
#include "client/protocol/GameScreenData.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/LoadingAnimation.h"
#include "engine/base/Globalization.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

namespace {

constexpr double SPINNER_SCALE = 1.5;
constexpr double DISABLED_ALPHA = 0.45;

// The amount stands on the first line and the word below it.
QString caption(Cents amount, const QString& wordKey) {
    return Globalization::formatCurrency(amount.amount()) + '\n' + Language::Obj().text(wordKey);
}

} // namespace

void SVActionPanel::declareParts(PartBinder& parts) {
    parts.bind("checkButton", checkButton);
    parts.bind("foldButton", foldButton);
    parts.bind("callButton", callButton);
    parts.bind("betButton", betButton);
    parts.bind("betSlider", betSlider);
}

void SVActionPanel::built() {
    setVisible(false);
    useTileFace({this});
    checkButton->setText(Language::Obj().text("check"));
    foldButton->setText(Language::Obj().text("fold"));

    // The general click sound is turned off, so that each button is heard with its own sound
    // alone.
    const auto onTap = [this](VxButton& button, SoundManager::Sound sound, std::function<void()> action) {
        button.disableClickSound = true;
        button.clickTap.connect(lifetime(), [sound, action = std::move(action)] {
            SoundManager::Play(sound);
            action();
        });
    };
    // A check is sent as a bet of zero. The amounts are read from the offer at the moment of the
    // tap, so these connections stay right when SetGameInfo() replaces it.
    onTap(*checkButton, SoundManager::SND_CHECK, [this] { bet(*checkButton, Cents()); });
    onTap(*callButton, SoundManager::SND_CALL, [this] { bet(*callButton, offer.call); });
    onTap(*betButton, SoundManager::SND_MOUSE_CLICK, [this] { bet(*betButton, offer.call); });
    onTap(*betSlider->raiseButton, SoundManager::SND_RAISE, [this] { bet(*betSlider->raiseButton, raise); });
    // Folding is confirmed first when the player could check, since staying in would then cost him
    // nothing.
    onTap(*foldButton, SoundManager::SND_FOLD, [this] { offer.canCheck ? askToFold() : fold(); });

    betSlider->onTouchMovedChange.connect(lifetime(), [this](double value) { RefreshBetValue(value); });
    betSlider->onTouchEndedChange.connect(lifetime(), [this](double value) { RefreshBetValue(value); });
    betSlider->maxButton->clickTap.connect(lifetime(), [this] { RefreshBetValue(offer.chips.amount()); });
    betSlider->potButton->clickTap.connect(lifetime(), [this] { RefreshBetValue(pot); });
}

void SVActionPanel::Initialise(GameScreenData& tableData) {
    gameData = &tableData;
    // This runs before setEnabled(), so that listeners of enabledSet find an offer already worked
    // out.
    SetGameInfo(0, 0);
    setEnabled(false);
}

// With chips of 50, a lowest bet of 2 and a lowest raise of 4, the call button shows 2 and the
// slider runs from 4 to 50.
void SVActionPanel::SetGameInfo(double chips, double potTotal) {
    offer = BetOffer(chips, gameData->table->lowestBetAmount, gameData->table->lowestRaiseAmount);
    pot = potTotal;
    gameData->playerChips = chips;
    gameData->callAmount = gameData->betAmount = offer.call.amount();
    gameData->betMinimum = offer.minimum.amount();
    gameData->betMaximum = offer.chips.amount();

    // The kind of the smallest raise decides the layout: if even that takes all the chips, there
    // is nothing to slide and the raise button is left alone.
    const BetOffer::Kind kind = offer.kindOf(offer.minimum);
    checkButton->setVisible(offer.canCheck);
    callButton->setVisible(offer.canCall);
    callButton->setText(caption(offer.call, "call"));
    betButton->setVisible(kind == BetOffer::Kind::Bet);
    betButton->setText(caption(offer.call, "bet"));

    betSlider->setVisible(kind != BetOffer::Kind::Bet);
    // The order matters: the place of the pot button depends on both bounds, hiding the other
    // parts depends on whether the pot fits, and the value is set last, within the new bounds.
    betSlider->setMinimum(gameData->betMinimum);
    betSlider->setMaximum(gameData->betMaximum);
    betSlider->updatePotButtonPosition(pot);
    betSlider->hideAllExceptRaiseButton(kind == BetOffer::Kind::AllIn);
    RefreshBetValue(gameData->betMinimum);
}

QString SVActionPanel::actionText() const {
    QStringList words;
    for (const QString& key : offer.choices())
        words.append(Language::Obj().text(key));
    return words.join(" / ");
}

void SVActionPanel::RefreshBetValue(double value) {
    raise = offer.limit(value);
    gameData->actualRaiseAmount = raise.amount();
    betSlider->setValue(raise.amount());
    betSlider->raiseButton->setText(caption(raise, offer.kindOf(raise) == BetOffer::Kind::AllIn ? "allin" : "raise"));
}

// Leftovers of the previous turn are cleared before the panel shows. The signal comes last, so
// that listeners see the panel in its new state.
void SVActionPanel::setEnabled(bool enabled) {
    spinner.end();
    foldQuestion.end();
    lockAllBut(nullptr);
    setVisible(enabled);
    enabledSet(enabled);
}

void SVActionPanel::bet(VxButton& button, Cents amount) {
    // Zero passes, because it is a check.
    if (amount < Cents())
        return;
    awaitAnswer(button);
    gameData->SendBetIn(amount.amount());
}

void SVActionPanel::askToFold() {
    // A second tap on fold replaces the earlier question rather than adding another.
    foldQuestion.end();
    const auto question = Helpers::PopUpConfirmation(Language::Obj().text("wantfoldhand"),
                                                     {.onOk = {foldQuestion, [this] { fold(); }}, .parent = parent()});
    // Ending foldQuestion closes the popup too, so setEnabled() can take back a question without
    // knowing about it. There may be no popup to close, hence the test.
    if (question)
        foldQuestion.onEnd([question] { question->Close(); });
}

void SVActionPanel::fold() {
    awaitAnswer(*foldButton);
    gameData->SendFoldIn();
}

// The previous spinner ends before the new one starts, so one Lifetime serves whichever button was
// pressed last.
void SVActionPanel::awaitAnswer(VxButton& pressed) {
    lockAllBut(&pressed);
    spinner.end();
    LoadingAnimation::showOver(pressed, SPINNER_SCALE, spinner);
}

void SVActionPanel::lockAllBut(const VxButton* pressed) {
    const auto lockUnlessPressed = [pressed](auto& control) {
        // The test is for containing, not for being the same control, because the raise button
        // lies inside the slider: pressing it must leave the whole slider undimmed.
        const bool usable = !pressed || control.contains(*pressed);
        control.setEnabled(usable);
        control.setAlpha(usable ? 1 : DISABLED_ALPHA);
    };
    for (const auto& button : {checkButton, foldButton, callButton, betButton})
        lockUnlessPressed(*button);
    lockUnlessPressed(*betSlider);
}

} // namespace vx
