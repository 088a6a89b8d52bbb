#pragma once

#include "client/model/SeatRecords.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

#include <span>

namespace vx {

/// A panel that pops in to ask the player one question, and goes with his answer. Its origin is its middle.
class NNQuestionPanel : public UIHolder {
public:
    using UIHolder::UIHolder;

    void hide();
    /// Where it stands in that space with all of its buttons and fully popped in, whatever it shows now.
    QRectF widestIn(const DisplayObject& space) const;

protected:
    void declareParts(PartBinder& parts) override { parts.bind("bg", bg); }
    void built() override { hide(); }
    void popIn();

    Part<UIImage> bg;

private:
    Lifetime popping;
};

/// Asks whether the player wants to be the dealer. The server runs the clock; the panel only gives the answer.
class NNPanelDealOrReject : public NNQuestionPanel {
public:
    using NNQuestionPanel::NNQuestionPanel;

    Signal<SnatchChoice> chosen;

    void show() { popIn(); }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void offer(VxButton& button, const char* textKey, SnatchChoice choice);

    Part<VxButton> buttonDealerAccept;
    Part<VxButton> buttonDealerReject;
};

/// Offers the first five multipliers that the server allows, each as the bet that it makes.
class NNPanelSelectMultiplier : public NNQuestionPanel {
public:
    using NNQuestionPanel::NNQuestionPanel;

    Signal<int> chosen;

    /// An empty list hides the panel.
    void show(std::vector<int> multipliers, double minBetAmount, const QString& currencySymbol);
    /// The list stays when the panel is only hidden.
    const std::vector<int>& multiplierList() const { return multipliers; }
    bool notAllowedToBet() const { return multipliers == std::vector{0}; }

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    std::array<Part<VxButton>, 5> buttons;
    std::vector<int> multipliers;
};

/// Adds up the points of the chosen cards.
class NNPanelCountCards : public UISprite {
public:
    using UISprite::UISprite;

    /// Whether the cards are three and make a niu.
    bool refreshNiuStatus(std::span<const int> chosenCards);
    void reset() { refreshNiuStatus({}); }

private:
    void declareParts(PartBinder& parts) override;

    std::array<Part<UILabel>, 3> labels;
    Part<UILabel> labelTotal;
};

} // namespace vx
