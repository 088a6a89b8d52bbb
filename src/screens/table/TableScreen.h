#pragma once

#include "client/session/IGameScreen.h"
#include "client/widgets/VxButton.h"
#include "screens/table/TableBuyIn.h"
#include "screens/table/TableRoster.h"
#include "screens/table/TableStatus.h"

namespace vx {

struct ErrorMessageData;

/// What the screens of both games do alike: binding to a table and closing, the roster's messages, leaving and standing
/// up, the buy-in, the options and the log. A game adds its hand, and calls `furnish` once its parts are built.
///
/// Any touch on the screen closes the forms that float above it, and so does switching to another screen.
class TableScreen : public IGameScreen {
    GameScreenData data;

public:
    /// Where a snapshot comes from: the server's update of a table the screen follows, or the binding of the screen to
    /// its table (a join, a reconnection, or the first update after it opens to watch), after which the screen may know
    /// nothing of the hand.
    enum class SnapshotSource { Update, Binding };

    TableOptions options{data};
    TableLog log;
    TableStatus status;

    void Initialise(RealTableData& table, const QString& uniqueViewName, const QString& title) final;
    /// Does nothing for a screen that is closed already.
    void Close(CloseOptions closeOptions = {}) final;
    void exit() override;
    void focus() override;
    /// Down both sides below the buttons at the top left, and across the top beside them.
    NoticeRoom noticeRoom() const final;

    void RefreshUser(bool isRefreshLevel = false) final;
    /// The snapshot of a binding: after it, the buy-in keeps only what still holds for the player's seat.
    void refreshTableData(RealTableData& table) final;
    QString tableActorId() const final { return data.tableActorId(); }
    QString fullDisplayName() const final;
    GameScreenData& gameData() final { return data; }
    void clickSitDownHandler(int seat) final;

    void RequestToCloseGameScreen();
    void RequestToStandUp();
    void RequestImBack() { buyIn().RequestImBack(); }
    bool offersImBack() const;
    void setStandUpButtonVisible(bool visible);
    /// The player has a seat here and is dealt into the hand that runs.
    bool playsRunningHand() const;
    /// The player has a seat here, whether he plays, sits out or waits for the next hand.
    bool holdsSeat() const;
    /// Where the player stands while he holds no hand here: sitting out, waiting for the next hand, or, where he only
    /// watches, nothing.
    QString standingWithoutHand() const;
    /// Leaves the table as its leave button would have the player do, when he quits: nothing goes out for a tournament,
    /// nor for a winner of the running hand, who may not leave.
    void leaveAsTheClientQuits();

    /// Raises or, with none, removes the turn notice. A player who is not in the hand has no turns.
    void setTurn(std::optional<Turn> turn);
    /// A small picture of the player's own cards or tiles, for the summary panel; null when he holds none.
    virtual std::shared_ptr<DisplayObject> copyOwnHand() const = 0;

    /// Makes the running hand the last one.
    void rememberLastHand();
    void RefreshLastHandId();

    TableRoster& roster() { return roster_.value(); }

    /// Hands this table's messages of one kind to a collaborator that lives as long as the screen.
    template <MessageRecord Record, typename Collaborator>
    void forward(void (Collaborator::*handler)(const Record&), Collaborator& collaborator) {
        onOwnTable<Record>(lifetime(),
                           [handler, &collaborator](const Record& record) { (collaborator.*handler)(record); });
    }

protected:
    /// What a game hands over. The forms are put on the top layer, and close themselves by leaving their parent.
    struct Furniture {
        TableSeats& seats;
        VxButton& chatButton;
        VxButton& optionButton;
        VxButton& summaryButton;
        VxButton& imBackButton;
        VxButton& lastHandLabel;
        std::shared_ptr<DisplayObject> optionsForm;
        std::shared_ptr<DisplayObject> messageForm;
        /// The atlases beside the screen's own that only its game's tables draw from: the player's cards, the game's
        /// animations.
        QStringList ownAtlases{};
    };

    TableScreen(UISettings settings, int logLines) : IGameScreen(std::move(settings)), log(logLines) {}
    void furnish(Furniture parts, TableBuyIn::Rules buyInRules);

    /// The seats are empty and the player observes. It also runs for a screen that is bound to its table again.
    virtual void tableBound() = 0;
    /// Stops all of the game's timers and animations. The seats are emptied afterwards.
    virtual void tableClosing() = 0;
    virtual void returnToPool() = 0;
    /// Gets only this table's snapshots, and hands them to `TableRoster::takeSnapshot` at the point that suits it.
    virtual void applySnapshot(const RealTableData& snapshot, SnapshotSource source) = 0;
    virtual void gameModeSet() {}
    /// The bets, amounts and panels that the turn notices must not cover; the buttons are known.
    virtual std::vector<const DisplayObject*> uncoveredParts() const = 0;
    /// The panels that come and go, each with where it stands when it shows.
    virtual std::vector<std::pair<const DisplayObject*, QRectF>> reservedPlaces() const { return {}; }
    /// Asks a player who is free to leave whether he means it.
    virtual void confirmLeaving();

    bool isPlayMode() const { return data.gameMode == GameScreenData::MODE_PLAY; }
    void SendRequestToStandUpNow();

    TableDialogs dialogs{*this};

private:
    TableSeats& seats() const { return furniture.value().seats; }
    TableBuyIn& buyIn() { return buyIn_.value(); }

    void connectButtons();
    void connectRoster();
    void connectMessages();
    void handlePlayerQuit(const PlayerQuitData& quit);
    void handleErrorMessage(const ErrorMessageData& error);
    void handleTournamentTableClose(const TournamentTableCloseData& close);

    void becomeObserver();
    /// Also the start of a binding, which keeps the player's buy-in under way until the snapshot says where he sits.
    void enterObserveMode();
    void setGameMode(GameScreenData::Mode mode);
    void refreshOffers();
    bool playerWinsRunningHand() const;
    void sayGoodbye(CloseOptions closeOptions);
    void showLastHand();
    void closeOwnForms();
    void leaveSummaryPanel() const;

    std::optional<Furniture> furniture;
    std::optional<TableRoster> roster_;
    std::optional<TableBuyIn> buyIn_;
    UIInteractiveObjectSignalSet touches{*this};
    bool isBound = false;
    /// Bound, and no snapshot has come since.
    bool awaitsSnapshot = false;
    /// The game's pictures, its own atlases with them, stay decoded while the table is open, so that it comes to the
    /// front at once.
    Lifetime keepingPictures;
};

} // namespace vx
