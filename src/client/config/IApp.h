#pragma once

#include <QString>

namespace vx {

class IPreloader;
class NativeStage;
class SocialEvent;

/// The app object as the host, the platform layer and the social layer see it.
class IApp {
public:
    virtual ~IApp() = default;

    /// Starts the app. The host calls it once.
    virtual void initialize(IPreloader& preloader) = 0;
    virtual IPreloader* preloader() const = 0;
    /// Lets go of the main asset set.
    virtual void Close() = 0;

    virtual void refreshBalance(bool force) = 0;
    /// Ends the session after too long a time in the background.
    virtual void ForceToDisconnect() = 0;
    virtual void ShowAlert(const QString& title, const QString& message, bool intrusive = true) = 0;
    /// Opens the points store in place of a banner that has no adverts.
    virtual void ShowAdvertising() = 0;
    virtual void onFocusWindowChanged() = 0;
    virtual QString FacebookAppID() const = 0;

    virtual void onGameWindowClosed(NativeStage& /*stage*/) {}
    virtual bool requestToCloseWindow(NativeStage& /*stage*/) { return true; }
    virtual void ShowAppUpdatePageForGame() {}

    virtual void OnSocialCallback(const SocialEvent& /*event*/) {}
    virtual QString ITunesGameCenterLeaderboardID() const { return {}; }
    virtual double RetryFacebookRequestInSecond() const { return 8; }
    virtual int SocialProfilePictureSize() const { return 100; }
    virtual double minHourDelayToInviteAgain() const { return 12; }
};

} // namespace vx
