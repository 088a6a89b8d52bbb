#pragma once

#include "engine/base/Signal.h"
#include "engine/layout/UIHolder.h"

namespace vx {

/// The table's felt and logo, and a numbered button for each of the six places. The seat manager says which show.
class NNSitDownButtons : public UIHolder {
public:
    using UIHolder::UIHolder;

    Signal<int> onClickSitDown;
    Signal<> backgroundTapped;

    void sitDownVisibility(int localSeat, bool visible);
};

} // namespace vx
