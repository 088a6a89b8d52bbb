/*
 * Builds the seats, chip stacks, dealer marks, tiles, pots, dice and action panel of one table
 * from the game's own layouts and lets a test set them directly. `built` connects them: the seats,
 * the pots and the panel are all given the one `gameData`, so a change to its table concerns them
 * all. The object itself acts as `IChipPlaces`, through which the pots find the chip stacks.
 */
#pragma once

#include "client/model/TableData.h"
#include "client/widgets/DisplayLayers.h"
#include "client/widgets/ViewSettings.h"
#include "engine/platform/DeviceInfo.h"
#include "screens/solvarra/SVActionPanel.h"
#include "screens/solvarra/SVDiscardPile.h"
#include "screens/solvarra/SVPotPools.h"
#include "screens/solvarra/SVSeat.h"
#include "screens/solvarra/SVTileBar.h"
#include "screens/solvarra/SeatMarks.h"
#include "screens/solvarra/UIDiceLocation.h"
#include "screens/table/SitDownButtons.h"
#include "screens/table/TableStatus.h"

namespace vx {

/// The views of a Solvarra table in their places, without a screen or a hand to drive them. The user at a seat has the
/// id `FIRST_USER` plus its number.
class SolvarraViews : public UIHolder, public IChipPlaces {
public:
    static constexpr int FIRST_USER = 900;
    static inline const QString TABLE_ID = "VTRX_normalTable_1_1";

    SolvarraViews() : UIHolder(viewSettings("game_Solvarra/TSeatViews")) {}

    GameScreenData gameData;
    TableStatus status;
    Part<SitDownButtons> sitDownButtons;
    std::array<Part<SVSeat>, SEATS_PER_TABLE> seats;
    std::array<Part<SVChipStack>, SEATS_PER_TABLE> stacks;
    Part<SVHighLights> highlights;
    Part<SVDealerFlags> dealerFlags;
    Part<SVTileBar> ownTiles;
    Part<SVDiscardPile> pile;
    Part<SVPotPools> pots;
    Part<UIDiceLocation> dice;
    // Not part of the seat layout: `built` creates it from a layout of its own, and it is null
    // until then.
    std::shared_ptr<SVActionPanel> panel;

    // The user is tied to the server seat before the view receives them. The button for sitting
    // down is then hidden, as the place is taken.
    SVSeat& seat(int place, UserData& user) {
        user.AddServerSeat(TABLE_ID, place);
        seats[place]->SetUser(&user);
        sitDownButtons->sitDownVisibility(place, false);
        return *seats[place];
    }
    // Makes the user from the place: `seat(2, "Ann")` names user 902 and gives them avatar 3.
    // `findChipStackByUserId` relies on this numbering.
    SVSeat& seat(int place, const QString& nickName) {
        UserData& user = UserData::GetUserById(FIRST_USER + place);
        user.setNickName(nickName);
        user.avatarIndex = place + 1;
        return seat(place, user);
    }

    // The amounts go into the shared table data before the panel gets its chips and pot, and the
    // panel is enabled last, when all the figures are in place.
    void startTurn(double chips, double toCall, double lowestRaise, double pot = 0) {
        gameData.table->lowestBetAmount = toCall;
        gameData.table->lowestRaiseAmount = lowestRaise;
        panel->SetGameInfo(chips, pot);
        panel->setEnabled(true);
    }

    /// Each pot is an amount and its stake holders.
    static PotInfoData potInfo(const std::vector<std::pair<double, std::vector<int>>>& amounts) {
        PotInfoData info;
        for (const auto& [amount, positions] : amounts) {
            auto& pot = info.potList.emplace_back();
            // The new pot is already counted, hence the minus one: the ids run 0, 1, 2 in the
            // order of `amounts`.
            pot.potId = int(info.potList.size()) - 1;
            pot.potAmount = amount;
            pot.positionList = positions;
        }
        return info;
    }

    SVChipStack* findChipStackByUserId(int userId) const override {
        // Reverses the numbering of `seat`: user 903 has stack 3. Ids outside the table's range,
        // such as 899, give null.
        const int place = userId - FIRST_USER;
        return place >= 0 && place < SEATS_PER_TABLE ? stacks[place].get() : nullptr;
    }
    // Gives the stack's home, not where it is at the moment. A seat outside the table throws
    // `std::out_of_range`.
    QPointF findChipXYbyPlayerPosition(int serverSeat) const override { return stacks.at(serverSeat)->home(); }

private:
    void declareParts(PartBinder& parts) override {
        parts.bind("sitDownButtons", sitDownButtons);
        parts.bindEach("seat", seats, 0);
        parts.bindEach("chipStack", stacks, 0);
        parts.bind("highlights", highlights);
        parts.bind("dealerFlags", dealerFlags);
        parts.bind("playerTileHolder", ownTiles);
        parts.bind("discardPile", pile);
        parts.bind("potPools", pots);
        parts.bind("diceLocation", dice);
    }

    void built() override {
        DisplayLayers::Obj().topLayer().addChild(shared(this));
        // `gameData` must be initialised before the views that are given it, and its table is used
        // from the next line on.
        gameData.initialise(BaseTableData::requireItem<RealTableData>(TABLE_ID));
        gameData.table->tableInfo.currency = "CASH";
        for (int place = 0; place < SEATS_PER_TABLE; ++place)
            seats[place]->Initialise(place, gameData, status, *ownTiles);
        pots->Initialise(gameData, *this);
        panel = add<SVActionPanel>(viewSettings("game_Solvarra/TActionPanel"));
        panel->Initialise(gameData);
        // Comes last because it also places the panel, which has to exist by then.
        spreadOverStage();
    }

    void spreadOverStage() {
        // The layout is made for a width of 1024. On a stage 1224 wide the growth is 200: seats 1
        // and 2 stay, 0 and 3 move by 100, and 4 and 5 by 200. The shifts add up, so a second call
        // would move the views again.
        const double growth = DeviceInfo::StageWidth() - 1024;
        const auto shift = [growth](DisplayObject& view, double share) { view.setX(view.x() + share * growth); };
        // One share for each place, in the order of the seats. The arrays are indexed without a
        // check, so the list must not be longer than `SEATS_PER_TABLE`.
        for (int place = 0; const double share : {0.5, 0.0, 0.0, 0.5, 1.0, 1.0}) {
            shift(*seats[place], share);
            shift(highlights->markAt(place), share);
            shift(dealerFlags->markAt(place), share);
            // A stack is moved by its home, so that `findChipXYbyPlayerPosition` gives the shifted
            // place too.
            stacks[place]->setHome(stacks[place]->home() + QPointF(share * growth, 0));
            ++place;
        }
        shift(*pile, 0.5);
        shift(*dice, 0.5);
        panel->setPosition(778 + growth, 463);
    }
};

} // namespace vx
