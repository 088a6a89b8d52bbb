/*
 * Adds a chat view and its buttons to the log form and swaps it with the system messages; both tab
 * buttons, and the end of the building, go through ShowPlayerChat, so that one of the two views
 * shows at a time.
 */
#include "screens/solvarra/SVMessageForm.h"

#include "client/config/Language.h"
#include "client/widgets/ViewSettings.h"
#include "screens/solvarra/SolvarraArt.h"

namespace vx {

SVMessageForm::SVMessageForm(TableLog& log, const GameScreenData& gameData)
    : TableLogForm(viewSettings("game_Solvarra/TMobileMessageForm"), log, "game_Solvarra/message_row"),
      gameData(gameData) {}

void SVMessageForm::declareParts(PartBinder& parts) {
    TableLogForm::declareParts(parts);
    parts.bind("chatMessageHolder", chatMessageHolder, log, log.chatLines(), rowSymbol);
    parts.bind("playerChatButton", playerChatButton);
    parts.bind("sendMessageButton", sendMessageButton);
}

void SVMessageForm::built() {
    TableLogForm::built();
    useTileFace({gameActionsButton.get(), playerChatButton.get(), sendMessageButton.get()});
    chatMessageHolder->acceptChat(gameData);
    sendMessageButton->setText(Language::Obj().text("sendmessage"));
    playerChatButton->setText(Language::Obj().text("playerchat"));
    // While the button is hidden no tap leads to the chat, though its handler is connected below.
    playerChatButton->setVisible(false);
    playerChatButton->clickTap.connect(lifetime(), [this] { ShowPlayerChat(true); });
    gameActionsButton->clickTap.connect(lifetime(), [this] { ShowPlayerChat(false); });
    ShowPlayerChat(false);
}

void SVMessageForm::ShowPlayerChat(bool show) {
    systemMessageHolder->setVisible(!show);
    sendMessageButton->setVisible(show);
    // This button leads back from the chat, so it is disabled while the system messages already
    // show.
    gameActionsButton->setEnabled(show);
    // A holder lays its lines out for as long as it is on the stage, seen or not.
    if (show)
        addChild(chatMessageHolder);
    else
        chatMessageHolder->removeFromParent();
}

} // namespace vx
