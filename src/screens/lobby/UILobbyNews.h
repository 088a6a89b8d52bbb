#pragma once

#include "client/protocol/LobbyMessages.h"
#include "engine/display/Quad.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"
#include "screens/lobby/LobbyId.h"

namespace vx {

/// The ticker, which scrolls the server's announcements through the top bar one at a time. A tap shows them in full.
/// It asks for frames only while it is on the stage and has something to say.
class UILobbyNews : public UIHolder {
public:
    using Messages = std::vector<AnnouncementMessageData::Item>;
    using UIHolder::UIHolder;

    void showLobby(LobbyId lobbyId);
    /// Starts with the first of them, from where the text stands.
    void UpdateMsg(Messages newMessages);
    void setAnimated(bool animate);
    /// Widens the plate and the window of the text.
    void setWidth(double width) override;

    QRectF boundsUnder(const QTransform& transform) const override { return transform.mapRect(plate->bounds()); }
    DisplayObject* hitTest(QPointF point) override;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void showMessage(std::size_t index);
    void startOrStop();
    void advanceTime(double seconds);
    void showAll() const;

    Part<UIImage> plate;
    Part<UISpriteClip> icon;
    Part<UILabel> message;
    std::shared_ptr<Quad> window;
    UIInteractiveObjectSignalSet taps{*this};

    Messages messages;
    std::size_t shownIndex = 0;
    bool animated = false;
    Lifetime scrolling;
};

} // namespace vx
