#pragma once

#include "client/widgets/RadioButton.h"
#include "screens/tournament/EntryOffers.h"

#include <optional>

namespace vx {

class TournamentData;

/// The one button of the Info tab. Its second line names what a registration will be paid with.
class UIRegisterButton : public VxButton {
public:
    enum class Action { Register, Unregister, LogIn };

    using VxButton::VxButton;

    Part<UILabel> type;

    /// While the server has yet to settle the action, the button says so and takes no taps.
    void offer(Action action, bool isPending = false);
    Action action() const { return action_; }

private:
    void declareParts(PartBinder& parts) override;
    void mouseDownTouchBeganHandler() override {}
    void mouseUpTouchEndedHandler() override {}

    Action action_ = Action::Register;
};

/// The popup's first tab: a tournament's times, fee and limits, and the place to register or withdraw.
class UIInfoHolder : public UIHolder {
public:
    UIInfoHolder(UISettings settings, RadioGroup::Look optionLook);

    /// What the server has yet to settle for the player.
    bool isPendingRegister = false;
    bool isPendingUnregister = false;

    void refresh(const TournamentData& shown);
    /// Redraws only the options and the button.
    void refreshBuyinOption();

    /// The spinner stands for a request that has had no answer yet. The button ignores taps meanwhile.
    void addRegisterLoadingAnimation(bool show);
    bool isLoading() const { return awaitsAnswer; }

    /// Forgets all that belonged to the tournament shown.
    void cleanAll();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void showOffers(std::vector<EntryOffer> newOffers);
    void placeOptions();
    void act();
    void enter();

    Part<UILabel> registerTime;
    Part<UILabel> start;
    Part<UILabel> fee;
    Part<UILabel> chip;
    Part<UILabel> playerCount;
    Part<UISprite> optionArea;
    Part<UIRegisterButton> registerButton;

    const TournamentData* tournament = nullptr;
    RadioGroup::Look optionLook;
    RadioGroup options;
    std::vector<EntryOffer> offers;
    std::optional<EntryOffer> chosen;
    bool awaitsAnswer = false;
    Lifetime spinner;
};

} // namespace vx
