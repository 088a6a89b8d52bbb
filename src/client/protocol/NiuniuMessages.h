#pragma once

#include "client/protocol/TableMessages.h"

namespace vx {

// The messages that only a Niuniu table acts on.

struct GameStopData : TableIdMessageData {
    static constexpr std::string_view code = "gameStop";
};

/// The players have so many seconds to ask for the deal.
struct SnatchDealerNoticeData : TableMessageData {
    static constexpr std::string_view code = "snatchDealerNotice";

    double time = 0;

private:
    void read(const Json& body) override { time = body.number(0); }
};

struct PlayerSnatchDealerData : TableMessageData {
    static constexpr std::string_view code = "playerSnatchDealer";
    static constexpr SnatchChoice DEALER = SnatchChoice::Dealer;
    static constexpr SnatchChoice REJECT = SnatchChoice::Reject;

    int userId = 0;
    SnatchChoice snatch = REJECT;

private:
    void read(const Json& body) override;
};

/// The multipliers that the player may choose from. A list of only 0 allows no bet.
struct MultiBetListData : TableMessageData {
    static constexpr std::string_view code = "multiBetList";

    std::vector<int> list;

private:
    void read(const Json& body) override { list = integersOf(body); }
};

struct PlayerMultiBetData : TableMessageData {
    static constexpr std::string_view code = "playerMultiBet";

    int userId = 0;
    int betTimes = 0;

private:
    void read(const Json& body) override;
};

/// The players have so many seconds to split their cards.
struct ChooseCardNoticeData : TableMessageData {
    static constexpr std::string_view code = "chooseCardNotice";

    double time = 0;

private:
    void read(const Json& body) override { time = body.number(); }
};

/// The split that the server suggests.
struct SuggestCardOutData : InitHandData {
    static constexpr std::string_view code = "suggestCardOut";
};

} // namespace vx
