/*
 * Runs the points store: a tab picks the kind, refresh fetches all its items and showPage deals
 * them out to the cards. The cards are filled from items and page alone, so turning a page sends
 * no request. request covers one fetch and its spinner, and a new fetch or the closing of the form
 * drops an answer still on its way. Show calls runLobbyPoll with false, and closed sets it back to
 * true.
 */
#include "screens/account/store/UIFPPStoreForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/session/OperatorEndpoint.h"
#include "client/widgets/LoadingAnimation.h"
#include "engine/base/Debug.h"
#include "screens/account/LobbyPoll.h"
#include "screens/account/store/FPPStoreData.h"
#include "screens/account/store/UIFPPStoreItemDetailForm.h"

namespace vx {

namespace {

constexpr double SPINNER_SCALE = 2;

struct ItemKind {
    QLatin1String type;
    const char* tab;
    const char* textKey;
    bool isOffered;
};

// A kind's position here is its index in tabs and the number that openTab takes, so the first one
// is what the store opens with. A kind not offered still has its tab bound, but hidden.
constexpr std::array KINDS{
    ItemKind{FPPStoreData::TYPE_CASH_WALLET, "btnCashWallet", "cashwallet", true},
    ItemKind{FPPStoreData::TYPE_TOURNAMENT_TICKET, "btnTournamentTicket", "tournamentticket", true},
    ItemKind{FPPStoreData::TYPE_AVATAR, "btnAvatar", "avatar", true},
    ItemKind{FPPStoreData::TYPE_BONUS_WALLET, "btnBonusWallet", "bonuswallet", false},
};

} // namespace

void UIFPPStoreForm::declareParts(PartBinder& parts) {
    static_assert(KINDS.size() == KIND_COUNT);
    FullScreenForm::declareParts(parts);
    parts.bind("popupBg", popupBg);
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        parts.bind(KINDS[kind].tab, tabs[kind]);
    parts.bindEach("item", cards);
    parts.bind("LeftArrow", LeftArrow);
    parts.bind("RightArrow", RightArrow);
}

void UIFPPStoreForm::built() {
    FullScreenForm::built();
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        tabs[kind]->setText(Language::Obj().text(KINDS[kind].textKey));
        tabs[kind]->setVisible(KINDS[kind].isOffered);
        tabs[kind]->clickTap.connect(lifetime(), [this, kind] { openTab(kind); });
    }
    // The arrows need no check of the range, because showPage hides each one where there is no
    // further page.
    LeftArrow->clickTap.connect(lifetime(), [this] { showPage(page - 1); });
    RightArrow->clickTap.connect(lifetime(), [this] { showPage(page + 1); });
}

void UIFPPStoreForm::Show() {
    openTab(0);
    runLobbyPoll(false);
    showFullScreen();
}

void UIFPPStoreForm::closed() {
    request.end();
    items.clear();
    if (auto* details = UIFPPStoreItemDetailForm::ifShown())
        details->Close();
    runLobbyPoll(true);
}

void UIFPPStoreForm::openTab(int kind) {
    // This has to be set before refresh, which reads it to name the kind it asks for.
    openKind = kind;
    for (int each = 0; each < KIND_COUNT; ++each)
        tabs[each]->setOpen(each == kind);
    refresh();
}

void UIFPPStoreForm::refresh() {
    request.end();
    items.clear();
    // Emptying the cards at once keeps items of the former tab from being tapped while the answer
    // is awaited.
    showPage(0);

    const AuthenticateConfigData& config = GameSetting::Obj().authenticateConfigData;
    // Leaving before the spinner is shown matters, as no answer would come to take it away.
    if (!config.authenticateResponseData)
        return;
    LoadingAnimation::showOver(*popupBg, SPINNER_SCALE, request);
    const QJsonObject wanted{{"type", KINDS[openKind].type}};
    callEndpoint(config.getFppStoreItemURL(), wanted, request, [this](const EndpointReply& reply) {
        if (!reply.failed())
            takeItems(reply.content);
        else if (Debug::DEBUG())
            Debug::log("requestFPPStoreItem Error " + reply.transportError);
    });
}

void UIFPPStoreForm::takeItems(const Json& content) {
    FPPStoreData offer;
    // The player goes in before loading, which hands it on to each item.
    offer.User = &UserData::player();
    offer.loadFrom(content);
    items = std::move(offer.items);
    showPage(0);
    request.end();
}

void UIFPPStoreForm::refreshCurrentPage() {
    showPage(page);
    if (auto* details = UIFPPStoreItemDetailForm::ifShown())
        details->refresh();
}

bool UIFPPStoreForm::scroll(const Wheel& wheel) {
    // Seven items give (7 - 1) / 3 = 2, so the pages run from 0 to 2. The empty list is treated
    // apart because its unsigned size minus one would wrap around.
    const int lastPage = items.empty() ? 0 : int((items.size() - 1) / PAGE_SIZE);
    if (lastPage == 0)
        return false;
    const int target = std::clamp(page + wheelSteps.take(wheel, cards.front()->width()), 0, lastPage);
    if (target != page)
        showPage(target);
    // The wheel counts as used even at the first or last page, where nothing turns.
    return true;
}

void UIFPPStoreForm::showPage(int newPage) {
    page = newPage;
    // next moves on only with a filled card. Of four items, page 1 starts at 3, fills one card and
    // ends at 4, which hides the right arrow.
    std::size_t next = std::size_t(page) * PAGE_SIZE;
    for (const auto& card : cards) {
        card->setVisible(next < items.size());
        if (card->visible())
            card->loadData(items[next++]);
    }
    LeftArrow->setVisible(page > 0);
    RightArrow->setVisible(next < items.size());
}

} // namespace vx
