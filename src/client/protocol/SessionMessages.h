#pragma once

#include "engine/base/IData.h"

#include <string_view>

namespace vx {

/// A message that says all by its code.
struct BareMessageData : IData {
    bool loadFrom(const Json&) final { return true; }
};

/// The answer to `ping`, which proves the connection.
struct PongData : BareMessageData {
    static constexpr std::string_view code = "pong";
};

/// The account has logged in somewhere else.
struct MultiLoginData : BareMessageData {
    static constexpr std::string_view code = "multiLogin";
};

/// The player's record has just been filled from this message.
struct PlayerInfoData : IData {
    static constexpr std::string_view code = "playerInfo";

    /// False for a content without the player's id, which has changed nothing and calls for nothing.
    bool namesPlayer = false;

    bool loadFrom(const Json& content) override;
};

/// The server refused something.
struct ErrorMessageData : IData {
    static constexpr std::string_view code = "errorMessage";

    /// In lower case.
    QString errorCode;
    /// Empty unless the error is one table's.
    QString tableActorId;

    bool loadFrom(const Json& content) override;
};

// The events that the client raises itself.

/// The session has ended.
struct ConnClosedData : BareMessageData {
    static constexpr std::string_view code = "connClosed";

    explicit ConnClosedData(bool loggedInElsewhere = false) : loggedInElsewhere(loggedInElsewhere) {}

    /// It ended because the account logged in somewhere else.
    bool loggedInElsewhere;
};

/// No server could be reached.
struct ConnFailData : BareMessageData {
    static constexpr std::string_view code = "connFail";
};

/// The connection is dead, and the socket is connecting again: on this try, from 1 to 3.
struct SocketInvalidCurrentTryData : BareMessageData {
    static constexpr std::string_view code = "socketInvalidCurrentTry";

    explicit SocketInvalidCurrentTryData(int currentTry) : currentTry(currentTry) {}

    int currentTry;
};

/// The player has been idle for so long that the session is about to end.
struct IdleWarningData : BareMessageData {
    static constexpr std::string_view code = "idleWarning";

    explicit IdleWarningData(int secondsLeft) : secondsLeft(secondsLeft) {}

    int secondsLeft;
};

} // namespace vx
