/*
 * Fills the tab that shows one tournament's facts and its register button. `refresh` stores the
 * tournament and writes the labels, then `refreshBuyinOption` works out the payment options and
 * the button's action from the tournament's state, the player's registrations and trial mode.
 * Selecting an option sets `chosen`, and a later tap on the button sends it with the request. The
 * tournament is held by pointer and not owned, so `cleanAll` or another `refresh` must come before
 * it is destroyed.
 */
#include "screens/tournament/UIInfoHolder.h"

#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/Requests.h"
#include "client/session/Main.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/LoadingAnimation.h"
#include "engine/base/DateUtils.h"
#include "engine/base/Numbers.h"
#include "screens/table/summary/UISummaryForm.h"

#include <algorithm>

namespace vx {

namespace {

using Action = UIRegisterButton::Action;

constexpr double PENDING_ALPHA = 0.6;
// Both hold before an option is scaled to its row.
constexpr double OPTION_GAP = 20;
constexpr double OPTION_FONT_SIZE = 24;

// Logging in has no pending text, so `isPending` is ignored for it.
QString textKeyOf(Action action, bool isPending) {
    if (action == Action::LogIn)
        return "login";
    if (action == Action::Register)
        return isPending ? "pendingregister" : "register";
    return isPending ? "pendingunregister" : "unregister";
}

} // namespace

void UIRegisterButton::declareParts(PartBinder& parts) {
    VxButton::declareParts(parts);
    parts.bind("type", type);
}

void UIRegisterButton::offer(Action action, bool isPending) {
    action_ = action;
    // Frame 0 belongs to registering alone; withdrawing and logging in share frame 1. The payment
    // line is likewise hidden for those two, as nothing is paid.
    jumpToFrame(action == Action::Register ? 0 : 1);
    type->setVisible(action == Action::Register);
    setText(Language::Obj().text(textKeyOf(action, isPending), LetterCase::Upper));
    setEnabled(!isPending);
    setAlpha(isPending ? PENDING_ALPHA : 1);
}

UIInfoHolder::UIInfoHolder(UISettings settings, RadioGroup::Look optionLook)
    : UIHolder(std::move(settings)), optionLook(optionLook) {}

void UIInfoHolder::declareParts(PartBinder& parts) {
    parts.show<UISprite>("bg");
    const auto bindLine = [&parts](const QString& name, Part<UILabel>& value, const QString& titleKey) {
        parts.show<UILabel>(name + "Title")->setText(Language::Obj().text(titleKey));
        parts.bind(name, value);
    };
    bindLine("register", registerTime, "registrationtime");
    bindLine("start", start, "tournamentstart");
    bindLine("fee", fee, "tournamentregister");
    bindLine("chip", chip, "startchip");
    bindLine("playerCount", playerCount, "noplayers");
    parts.bind("optionArea", optionArea);
    parts.bind("registerButton", registerButton);
}

void UIInfoHolder::built() {
    registerButton->clickTap.connect(lifetime(), [this] { act(); });
    // An option's index is its place in `offers`, because `showOffers` adds one button per offer
    // in list order. The two must stay in step, or `at` throws.
    options.selected.connect(lifetime(), [this](const RadioButton& option) {
        chosen = offers.at(std::size_t(option.index()));
        registerButton->type->setText(chosen->payment);
    });
}

void UIInfoHolder::refresh(const TournamentData& shown) {
    tournament = &shown;
    registerTime->setText(DateUtils::formatDateHourMinute(shown.registerTime));
    start->setText(DateUtils::formatDateHourMinute(shown.startTime));
    fee->setText(shown.TourRegisterOptionsDisplayStr());
    chip->setText(numberText(shown.startingChips));
    playerCount->setText(numberText(shown.minPlayer) + " - " + numberText(shown.maxPlayer));
    refreshBuyinOption();
}

void UIInfoHolder::refreshBuyinOption() {
    if (!tournament)
        return;
    const UserData& player = UserData::player();
    // Offers are made only while registration is open and the player is not yet in; otherwise an
    // empty list removes the options.
    const bool isOpen = tournament->isInState(TournamentData::LS_STATE_REGISTERING);
    const bool isRegistered = player.registeredTourInfos.contains(tournament->actorId);
    showOffers(isOpen && !isRegistered ? entryOffers(tournament->registerOptionsData, player)
                                       : std::vector<EntryOffer>());

    // Trial mode is tested before registration, so a trial player is asked to log in whatever else
    // holds. The options above are still listed for such a player.
    if (player.InTrialMode()) {
        registerButton->offer(Action::LogIn);
        registerButton->setVisible(isOpen);
    } else if (isRegistered) {
        registerButton->offer(Action::Unregister, isPendingUnregister);
        // `offers` cannot decide this, since it is empty for a registered player; the tournament's
        // own option data is asked instead.
        registerButton->setVisible(isOpen && !tournament->registerOptionsData.empty());
    } else {
        registerButton->offer(Action::Register, isPendingRegister);
        registerButton->setVisible(!offers.empty());
    }
}

void UIInfoHolder::showOffers(std::vector<EntryOffer> newOffers) {
    // An equal list leaves the buttons, the selection and the payment text untouched.
    if (newOffers == offers)
        return;
    offers = std::move(newOffers);
    options.removeAllButtonsInGroup();

    // Updates come whenever anybody registers, and must not change how the player has chosen to pay.
    int selection = 0;
    // The old choice is found again by its id, not its place: if option 5 moves from index 1 to
    // index 2, `selection` becomes 2. If it is gone, the first option is taken.
    for (int index = 0; const EntryOffer& offer : offers) {
        if (chosen && chosen->optionId == offer.optionId)
            selection = index;
        const auto button = options.addNewButtonToGroup(index++, optionLook);
        button->setName("entryOption");
        button->setScaleWhenDown(1);
        button->setFontSize(OPTION_FONT_SIZE);
        button->setText(offer.text);
        addChild(button);
    }
    // Cleared only after the loop has compared against it. The `selected` handler fills it again,
    // and with no offers left `enter` has nothing stale to send.
    chosen.reset();
    placeOptions();
    options.selectButtonInGroup(selection);
}

void UIInfoHolder::placeOptions() {
    if (offers.empty())
        return;
    const QRectF area = optionArea->bounds();
    const QSizeF size = options.buttons().front()->layoutSize();
    const auto count = double(offers.size());
    // The scale is the larger one that fits neither too high nor too wide, with all buttons taken
    // to be as large as the first. For an area of 300 by 40 and two buttons of 80 by 20, the
    // height allows 2 and the width 300 / 2 / 100 = 1.5. So the scale is 1.5 and the pitch 150,
    // and the centres lie 75 to either side of the middle.
    const double scale = std::min(area.height() / size.height(), area.width() / count / (size.width() + OPTION_GAP));
    const double pitch = scale * (size.width() + OPTION_GAP);

    QPointF middle = area.center() - QPointF(pitch * (count - 1) / 2, 0);
    for (const auto& button : options.buttons()) {
        button->setScale(scale);
        // The button moves by the distance from its present centre to the wanted one, so its
        // origin need not be its centre. The bounds must be read after scaling, which changes
        // them.
        button->setPosition(button->position() + middle - button->bounds().center());
        middle.rx() += pitch;
    }
}

void UIInfoHolder::act() {
    // A second tap must not send a second request, and after `cleanAll` there is no tournament to
    // act on.
    if (isLoading() || !tournament)
        return;
    switch (registerButton->action()) {
    case Action::Register:
        return enter();
    case Action::Unregister:
        addRegisterLoadingAnimation(true);
        return requests::tournamentUnregist(tournament->actorId);
    case Action::LogIn:
        return Main::Obj().Logout();
    }
}

void UIInfoHolder::enter() {
    // The limit is checked before anything is sent, so no spinner starts when it is reached.
    if (UISummaryForm::tableCount() >= LobbyScreenData::MAX_OPEN_TABLES_ALLOW) {
        Helpers::PopUpAlert(Language::Obj().text("maxtablesreach"), {.font = MessageFont::Game});
    } else if (chosen) {
        addRegisterLoadingAnimation(true);
        requests::tournamentRegist(tournament->actorId, chosen->optionId);
    }
}

void UIInfoHolder::addRegisterLoadingAnimation(bool show) {
    // The old spinner ends first, so a repeated call replaces it. `awaitsAnswer` stays set until
    // this is called with false; until then `act` ignores taps.
    spinner.end();
    awaitsAnswer = show;
    if (show)
        LoadingAnimation::showOver(*registerButton, LoadingAnimation::BUTTON_SCALE, spinner);
}

// The labels keep their texts until the next `refresh`. The button keeps its action too, but `act`
// does nothing without a tournament.
void UIInfoHolder::cleanAll() {
    addRegisterLoadingAnimation(false);
    showOffers({});
    tournament = nullptr;
    isPendingRegister = false;
    isPendingUnregister = false;
}

} // namespace vx
