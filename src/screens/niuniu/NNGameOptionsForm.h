#pragma once

#include "client/widgets/ViewSettings.h"
#include "screens/table/TableOptionsForm.h"

namespace vx {

/// The options of a Niuniu table, which has no betting turns to check or cards to muck.
class NNGameOptionsForm : public TableOptionsForm {
public:
    explicit NNGameOptionsForm(TableOptions& options)
        : TableOptionsForm(viewSettings("game_NiuNiu/TMobileGameOptionsForm"), options,
                           {TableOptions::Toggle::AutoBuyIn, TableOptions::Toggle::SitOutNextGame}) {}
};

} // namespace vx
