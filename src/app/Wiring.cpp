/*
 * Ties the interfaces that the client's layers ask for to the screens that serve them, then
 * creates the host and starts it. The screens are installed first, so that a lookup made during
 * the start-up finds them. Table screens are handed out by game code, while the account features
 * pass their calls on to shared forms.
 */
#include "app/Wiring.h"

#include "client/config/Deployment.h"
#include "client/session/IAccountFeatures.h"
#include "client/session/IGameScreen.h"
#include "client/session/ITableScreens.h"
#include "client/session/StorageAlerts.h"
#include "engine/base/Runtime.h"
#include "screens/account/reports/UIHistoryDetailForm.h"
#include "screens/account/store/UIFPPStoreForm.h"
#include "screens/lobby/CurrentLobby.h"
#include "screens/login/CurrentLoginScreen.h"
#include "screens/niuniu/NNGameScreen.h"
#include "screens/social/SocialLayer.h"
#include "screens/solvarra/SVGameScreen.h"
#include "screens/table/QuitQuestion.h"
#include "screens/table/summary/UISummaryForm.h"

namespace vx {

namespace {

/// The games that the client carries.
class TableScreens final : public ITableScreens {
public:
    // Gives null for an unknown code as well as for a game that this deployment does not enter, so
    // callers must check the result.
    std::shared_ptr<IGameScreen> Get(const QString& gameCode) override {
        // Only the Solvarra edition loads that game's layouts.
        if (gameCode == BaseTableData::GAMECODE_VTRX && !Deployment::Obj().entersSolvarra())
            return nullptr;
        const auto factory = factories.find(gameCode);
        return factory == factories.end() ? nullptr : factory->second();
    }

private:
    // Holds the functions and not their results, so a screen is asked for only when its code is
    // looked up. A further game needs an entry here.
    const std::map<QString, std::function<std::shared_ptr<IGameScreen>()>> factories{
        {BaseTableData::GAMECODE_NIUNIU, NNGameScreen::Get},
        {BaseTableData::GAMECODE_VTRX, SVGameScreen::Get},
    };
};

class AccountFeatures final : public IAccountFeatures {
public:
    void showPointsStore() override { UIFPPStoreForm::Obj().Show(); }
    void showHandDetail(const QString& gameType, int handId) override {
        UIHistoryDetailForm::Obj().requestHistoryDetail(gameType, handId, UIHistoryDetailForm::Backdrop::Nothing);
    }
};

void installScreens() {
    Runtime::install<IAccountFeatures, AccountFeatures>();
    Runtime::install<ILoginScreen, CurrentLoginScreen>();
    Runtime::install<ISocialLayer, SocialLayer>();
    Runtime::install<ILobby, CurrentLobby>();
    Runtime::install<ITableScreens, TableScreens>();
    Runtime::install<ITableSummary, CurrentTableSummary>();
    Runtime::install<IWindowCloseGuard, QuitQuestion>();
}

} // namespace

Preloader& startClient(const QString& pageQuery, const QHash<QString, QString>& startParameters,
                       const QString& language) {
    installScreens();
    // Called for its effect alone, as the result is dropped, and before the host starts.
    StorageAlerts::Obj();
    // A query of "a=1" gives "app:/vantorix?a=1", and without a query the question mark is left
    // out too.
    const QString address = pageQuery.isEmpty() ? "app:/vantorix" : "app:/vantorix?" + pageQuery;
    auto& host = Runtime::install<Preloader>(LoaderInfo{address, startParameters, language});
    // This only begins the start-up, so the host that is returned may not be ready yet.
    host.start();
    return host;
}

} // namespace vx
