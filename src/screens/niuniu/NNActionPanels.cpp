/*
 * Runs the panels through which the player answers and counts his cards. The question panels start
 * hidden, pop in through popIn and, at a tap, hide themselves before they send the answer through
 * chosen. The counting panel has no signal: it fills its labels from the cards it is given and
 * returns whether they make a niu.
 */
#include "screens/niuniu/NNActionPanels.h"

#include "client/config/Language.h"
#include "client/model/Card.h"
#include "engine/base/Numbers.h"
#include "engine/display/Tween.h"
#include "screens/niuniu/NNTexts.h"

namespace vx {

void NNQuestionPanel::hide() {
    popping.end();
    setVisible(false);
}

// Needs a parent. It reads the layout and not the present scale, so a panel halfway through
// popping in gives the same result. Hidden buttons count too.
QRectF NNQuestionPanel::widestIn(const DisplayObject& space) const {
    QRectF buttons;
    for (const auto& child : children()) {
        if (const auto* button = dynamic_cast<const VxButton*>(child.get()))
            buttons |= QRectF(button->position(), button->layoutSize());
    }
    // The plate runs as far beyond the buttons on the right as on the left, and the panel turns about its middle.
    const double width = buttons.right() + buttons.left() - 2 * bg->x();
    return parent()->transformTo(space).mapRect(QRectF(x() - width / 2, y() + bg->y(), width, bg->height()));
}

void NNQuestionPanel::popIn() {
    popping.end();
    setVisible(true);
    setScale(0.1);
    tween(popping, *this, 0.5s, Ease::ExpoOut).scale(1);
}

void NNPanelDealOrReject::declareParts(PartBinder& parts) {
    NNQuestionPanel::declareParts(parts);
    parts.bind("buttonDealerAccept", buttonDealerAccept);
    parts.bind("buttonDealerReject", buttonDealerReject);
}

void NNPanelDealOrReject::built() {
    NNQuestionPanel::built();
    offer(*buttonDealerAccept, "dealer", SnatchChoice::Dealer);
    offer(*buttonDealerReject, "reject", SnatchChoice::Reject);
}

void NNPanelDealOrReject::offer(VxButton& button, const char* textKey, SnatchChoice choice) {
    button.setText(Language::Obj().text(textKey));
    button.clickTap.connect(lifetime(), [this, choice] {
        // Hidden first, so that a handler of chosen may show the panel again without having it
        // hidden afterwards.
        hide();
        chosen(choice);
    });
}

void NNPanelSelectMultiplier::declareParts(PartBinder& parts) {
    NNQuestionPanel::declareParts(parts);
    parts.bindEach("x", buttons);
}

void NNPanelSelectMultiplier::built() {
    NNQuestionPanel::built();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->setScaleWhenDown(0.9);
        buttons[index]->clickTap.connect(lifetime(), [this, index] {
            // Copied before the signal goes out, because a handler may call show and replace the
            // list.
            const int multiplier = multipliers.at(index);
            hide();
            chosen(multiplier);
        });
    }
}

void NNPanelSelectMultiplier::show(std::vector<int> offered, double minBetAmount, const QString& currencySymbol) {
    // Hiding first drops a press that began on a button of the list before.
    hide();
    multipliers = std::move(offered);
    if (multipliers.empty())
        return;

    // Multipliers beyond the number of buttons stay in the list but get no button.
    const std::size_t count = std::min(multipliers.size(), buttons.size());
    std::vector<std::shared_ptr<UILabel>> shown;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->setVisible(index < count);
        if (index < count) {
            buttons[index]->setText(currencySymbol + twoDecimals(minBetAmount * multipliers[index]));
            shown.push_back(buttons[index]);
        }
    }
    constexpr double LARGEST_TEXT = 20;
    shareFontSize(shown, LARGEST_TEXT);

    // The space before the first button is repeated after the last. With the plate at 0, the first
    // button at 10 and the last ending at 210, the width is 220 and the pivot 110.
    const double margin = buttons.front()->x() - bg->x();
    bg->setWidth(shown.back()->x() + shown.back()->layoutSize().width() + margin - bg->x());
    setPivotX(bg->x() + bg->width() / 2);
    popIn();
}

void NNPanelCountCards::declareParts(PartBinder& parts) {
    parts.bindEach("label", labels);
    parts.bind("labelTotal", labelTotal);
}

bool NNPanelCountCards::refreshNiuStatus(std::span<const int> chosenCards) {
    // There are labels for three cards, so further ones are neither shown nor added.
    const auto counted = chosenCards.first(std::min(chosenCards.size(), labels.size()));
    for (std::size_t index = 0; index < labels.size(); ++index)
        labels[index]->setText(index < counted.size() ? numberText(Card(counted[index]).points()) : QString());
    const int sum = Card::getCardValuesCount(counted);
    labelTotal->setText(sum > 0 ? numberText(sum) : QString());
    // The size is tested on the full choice: two cards that sum to 10 do not pass, nor do four.
    return chosenCards.size() == labels.size() && sum % 10 == 0;
}

} // namespace vx
