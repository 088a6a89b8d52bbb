#pragma once

#include "client/protocol/TableMessages.h"

namespace vx {

// The messages that only a Solvarra table acts on.

/// The blinds and antes that were posted.
struct BlindBetData : TableMessageData {
    static constexpr std::string_view code = "blindBet";

    std::vector<UserBlindData> items;

private:
    void read(const Json& body) override;
};

/// The player's bet was taken.
struct BetOutData : TableMessageData {
    static constexpr std::string_view code = "betOut";

private:
    void read(const Json&) override {}
};

struct BetTimeoutData : TableUserMessageData {
    static constexpr std::string_view code = "betTimeout";
};

struct FoldOutData : TableUserMessageData {
    static constexpr std::string_view code = "foldOut";
};

/// The pots as they stand.
struct PotInfoData : TableMessageData {
    static constexpr std::string_view code = "potInfo";

    struct PotData : IData {
        int potId = 0;
        double potAmount = 0;
        /// The server seats that share the pot, each from 0 to 5 or `NO_SEAT`.
        std::optional<std::vector<int>> positionList;

        bool loadFrom(const Json& data) override;
    };

    /// A bet on its way into the current pot.
    struct FlyInBetData : IData {
        int userId = 0;
        /// From 0 to 5, or `NO_SEAT`.
        int position = 0;
        double betAmount = 0;

        bool loadFrom(const Json& data) override;
    };

    std::vector<PotData> potList;
    std::optional<std::vector<FlyInBetData>> flyInCurrentPotBetList;

    std::optional<std::vector<int>> getPotPositionList(int potId) const;

private:
    void read(const Json& body) override;
};

/// The player draws a tile and has so many seconds to discard one.
struct DrawNoticeData : TableMessageData {
    static constexpr std::string_view code = "drawNotice";

    TileData tileData;
    double time = 0;

private:
    void read(const Json& body) override;
};

/// The player is asked for a discard once more.
struct DrawNoticeAgainData : TableMessageData {
    static constexpr std::string_view code = "drawNoticeAgain";

    double time = 0;

private:
    void read(const Json& body) override { time = (body.isArray() ? body[0] : body).number(); }
};

/// Everybody still in the hand draws.
struct DrawStepData : TableMessageData {
    static constexpr std::string_view code = "drawStep";

    double countDownTime = 0;

private:
    void read(const Json& body) override { countDownTime = body.number(); }
};

/// The discards and their owners, in two lists of the same length and order.
struct DiscardOutData : TableMessageData {
    static constexpr std::string_view code = "discardOut";

    std::vector<TileData> tileList;
    std::vector<int> userIdList;

private:
    void read(const Json& body) override;
};

struct DiscardTimeoutData : TableMessageData {
    static constexpr std::string_view code = "discardTimeout";

private:
    void read(const Json&) override {}
};

struct MuckCardOutData : TableMessageData {
    static constexpr std::string_view code = "muckCardOut";

    int requestMuckCardUserId = 0;

private:
    void read(const Json& body) override { requestMuckCardUserId = body.integer(); }
};

struct UnmuckCardOutData : TableMessageData {
    static constexpr std::string_view code = "unmuckCardOut";

    int requestUnmuckCardUserId = 0;

private:
    void read(const Json& body) override { requestUnmuckCardUserId = body.integer(); }
};

/// The seconds until a tournament's tables are merged.
struct DelayResultCountDownData : TableMessageData {
    static constexpr std::string_view code = "delayResultCountDown";

    int delayResultCountDownDuration = 0;

private:
    void read(const Json& body) override { delayResultCountDownDuration = body.integer(); }
};

struct TableLoserIdListData : TableMessageData {
    static constexpr std::string_view code = "tableLoserIdList";

    std::vector<int> idList;

private:
    void read(const Json& body) override { idList = integersOf(body); }
};

} // namespace vx
