#pragma once

#include "screens/table/TableLogForm.h"

namespace vx {

/// The log of a Solvarra table. It also holds a view of the chat, whose tab is not offered at present.
class SVMessageForm : public TableLogForm {
public:
    static constexpr int MAX_LINES = 30;

    SVMessageForm(TableLog& log, const GameScreenData& gameData);

    void ShowPlayerChat(bool show);

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    const GameScreenData& gameData;
    Part<MessagesHolder> chatMessageHolder;
    Part<VxButton> playerChatButton;
    Part<VxButton> sendMessageButton;
};

} // namespace vx
