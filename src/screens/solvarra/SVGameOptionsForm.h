#pragma once

#include "client/widgets/ViewSettings.h"
#include "screens/solvarra/SolvarraArt.h"
#include "screens/table/TableOptionsForm.h"

namespace vx {

/// The options of a Solvarra table.
class SVGameOptionsForm : public TableOptionsForm {
    using Toggle = TableOptions::Toggle;

public:
    explicit SVGameOptionsForm(TableOptions& options)
        : TableOptionsForm(viewSettings("game_Solvarra/TMobileGameOptionsForm"), options,
                           {Toggle::AutoBuyIn, Toggle::CheckOrFold, Toggle::Muck, Toggle::SitOutNextGame}) {}

private:
    // The title keeps its own face.
    void built() override {
        TableOptionsForm::built();
        useTileFace({this});
    }
};

} // namespace vx
