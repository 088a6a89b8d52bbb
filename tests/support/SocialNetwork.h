/*
 * Puts a recorder in the place of a social network. `offer` registers it with the `SocialManager`,
 * and `of` fetches it from there. What the client asks is kept as short texts for `takeCalls`, and
 * nothing is answered until the test passes a page to one of the `answer` methods, which hand it
 * to `FBSocialRequests`. The two functions at the end take a client through the social login, up
 * to the wait for app requests or on into the lobby.
 */
#pragma once

#include "screens/social/SocialActions.h"
#include "screens/social/SocialManager.h"
#include "support/scenario/ScriptedClient.h"

namespace vx {

/// A social platform that notes what it is asked. The test gives the network's answers.
class RecordingPlatform final : public CSocialBase {
public:
    static void offer(SocialType type = SocialType::FACEBOOK) {
        // The maker holds its own copy of `type`, since it can run after `offer` has returned, and
        // sets it before anyone gets the platform.
        SocialManager::Obj().offerPlatform(type, [type] {
            auto platform = std::make_unique<RecordingPlatform>();
            platform->socialPlatformType = type;
            return platform;
        });
    }
    static RecordingPlatform& of(SocialType type = SocialType::FACEBOOK) {
        // Casting to a reference throws `std::bad_cast` if the object found for this type is of
        // another class, so a missing `offer` can't lead to a wrong object being read as a
        // recorder.
        return dynamic_cast<RecordingPlatform&>(*SocialManager::Obj().GetSocialPlatform(type));
    }

    void Connect(bool) override { calls << "connect"; }
    void GetFriendsWhoPlayWithMe(const SocialPage& page) override { note("friends", page); }
    void GetInvitableFriendsData(const SocialPage& page) override { note("invitable", page); }
    void GetFacebookAppRequests(const SocialPage& page) override { note("requests", page); }
    void GetSocialRequestInfo(const QString& request) override { calls << "info " + request; }
    void DeleteFBAppRequests(const QString& requestId) override { calls << "delete " + requestId; }
    void UpdateHighScoreForCurrentPlayer() override { calls << "score"; }
    void ShowFacebookRequestDialog(const SocialRequestDialog& dialog) override {
        // Trimming removes the spaces that empty fields leave at the ends. An empty field in the
        // middle still leaves two spaces: the code "invite" with only `to` set to "7" gives
        // "invite  7".
        calls << QStringList{dialog.functionCode, dialog.data, dialog.to, dialog.action_type}.join(' ').trimmed();
    }
    void ShowFeedWinTournament(const QString& name, const QString& place, const QString& prize) override {
        calls << QStringList{"feed", name, place, prize}.join(' ');
    }

    void answerRequests(const QJsonObject& page) {
        guarded([&] { FBSocialRequests::Obj().ProcessFacebookAppRequestsData(page, *this); });
    }
    void answerFriends(const QJsonObject& page) {
        guarded([&] { FBSocialRequests::Obj().ProcessFriendsWhoPlayWithMe(page, *this); });
    }
    void answerInvitable(const QJsonObject& page) {
        guarded([&] { FBSocialRequests::Obj().ProcessInvitableFriendsData(page, *this); });
    }

    // Empties the record, so the next call returns only what was asked in between.
    QStringList takeCalls() { return std::exchange(calls, {}); }

private:
    void note(const QString& list, const SocialPage& page) {
        // A first page is noted by the list's name alone, such as "friends". A later one also
        // shows its limit and cursor: "friends 25 after abc".
        calls << (page.after.isEmpty() ? list : QString("%1 %2 after %3").arg(list).arg(page.limit).arg(page.after));
    }

    QStringList calls;
};

namespace samples {

inline QJsonObject socialUser(const QString& id, const QString& name, const QString& pictureUrl = {}) {
    return {{"id", id}, {"name", name}, {"picture", QJsonObject{{"data", QJsonObject{{"url", pictureUrl}}}}}};
}

inline QJsonObject appRequest(const QString& requestId, const QString& data, const QString& senderId) {
    // The id ends in the number of user 5, whom `startSocialLogin` logs in: request "77" arrives
    // as "77_5".
    return {{"id", requestId + "_5"}, {"data", data}, {"from", QJsonObject{{"id", senderId}}}};
}

inline QJsonObject socialPage(const QJsonArray& entries, const QString& next = {}) {
    return {{"data", entries}, {"paging", QJsonObject{{"next", next}}}};
}

} // namespace samples

/// Starts the client with a platform and the social login of user 5, which then waits for the app requests.
inline RecordingPlatform& startSocialLogin(ScriptedClient& client) {
    // The parameters and the platform must be in place before `start`, because the login begins
    // there.
    client.options.startParameters = {{"facebookUserID", "5"}, {"id", "5"}, {"accessToken", "social-token"}};
    RecordingPlatform::offer();
    client.start();
    return RecordingPlatform::of();
}

/// The same, on into the lobby.
inline RecordingPlatform& logInSocially(ScriptedClient& client, const QJsonArray& appRequests = {}) {
    RecordingPlatform& platform = startSocialLogin(client);
    platform.answerRequests(samples::socialPage(appRequests));
    // The login goes on only once the app requests are answered. The clock then runs until the
    // server has received `authenticationIn`, and only after that does the server send what the
    // lobby needs.
    client.advanceUntil([&] { return !client.server.requests("authenticationIn").empty(); });
    client.server.send("systemConfig", samples::systemConfig(client.clock.now()));
    client.server.send("p2pGameList", samples::p2pGameList());
    client.updatePlayer({});
    // Drops what the login itself asked, so that a test sees only the calls made from the lobby
    // on.
    platform.takeCalls();
    return platform;
}

} // namespace vx
