#pragma once

#include "client/widgets/ViewSettings.h"
#include "screens/table/TableLogForm.h"

namespace vx {

/// The log of a Niuniu table. It shows no chat.
class NNMessageForm : public TableLogForm {
public:
    static constexpr int MAX_LINES = 20;

    explicit NNMessageForm(TableLog& log)
        : TableLogForm(viewSettings("game_NiuNiu/TMobileMessageForm"), log, "game_NiuNiu/message_row") {}
};

} // namespace vx
