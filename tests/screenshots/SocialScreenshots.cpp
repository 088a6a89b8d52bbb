/*
 * Takes pictures of the friends form in its five views, with invented friends and generated
 * portraits. Friends, pictures and gift requests are prepared first, because the social login
 * takes the requests as an argument. The login returns the recorded network, through which the
 * test answers the client's queries for friends.
 */
#include "screens/social/UISendReceiveGiftsForm.h"
#include "support/Screenshots.h"
#include "support/SocialNetwork.h"

#include <QBuffer>
#include <QPainter>

namespace vx {

namespace {

// Draws a head and shoulders in a light shade on a darker ground of the same hue. A hue has to
// stay below 360.
QByteArray portrait(int hue) {
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 120, 120));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 50, 230));
    painter.drawEllipse(40, 24, 48, 48);
    painter.drawEllipse(16, 80, 96, 96);
    // Painting is ended before the image is read for saving. The buffer needs no open call, as the
    // image writer opens a closed device itself.
    painter.end();

    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

TEST_F(Screenshots, SocialFriendsForm) {
    QJsonArray friends;
    QJsonArray appRequests;
    for (const char* name : {"Amelia Tan", "陈伟明", "สมชาย ใจดี", "Nguyễn Thị Phương Thảo", "Budi Santoso", "김서연",
                             "Sophea Chan", "Kenji Mori"}) {
        // The size before appending serves as index and id. Eight friends with steps of 45 get the
        // hues 0 to 315, each a different one.
        const int index = int(friends.size());
        const QString id = QString::number(index);
        const QString picture = "https://pictures.example/" + id;
        server.http.route(picture, FakeHttp::body(portrait(index * 45)));
        // Friend 4 has no picture address, which shows a row without a portrait. Requests
        // alternate: even indexes send a rose and odd ones ask for one.
        friends.append(samples::socialUser(id, name, index == 4 ? QString() : picture));
        appRequests.append(samples::appRequest("10" + id, index % 2 == 0 ? "send_rose" : "askfor_rose", id));
    }
    RecordingPlatform& network = logInSocially(*this, appRequests);
    network.answerFriends(samples::socialPage(friends));

    using enum SocialForm;
    // The map sorts by name, so the views are visited as asked, gifts, invite, request, send.
    const std::map<QString, SocialForm> views{{"invite", FORM_INVITE},
                                              {"send", FORM_SEND_GIFT},
                                              {"request", FORM_REQUEST_GIFT},
                                              {"gifts", FORM_INBOX_GIFT_RECEIVED},
                                              {"asked", FORM_INBOX_REQUEST_RECEIVED}};
    for (const auto& [name, form] : views) {
        UISendReceiveGiftsForm::Obj().Show(form);
        // The invitable friends are answered after Show in each view, so the list is filled after
        // the form is on screen.
        network.answerInvitable(samples::socialPage(friends));
        advance(1s);
        // The view of received gifts is operated by its tick for all rows; in the others a single
        // row button is tapped.
        tap(form == FORM_INBOX_GIFT_RECEIVED ? "selectAllTick" : "friend_row_button[1]");
        shoot("friends-" + name);
    }
}

} // namespace

} // namespace vx
