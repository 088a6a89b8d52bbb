#pragma once

#include "client/config/Language.h"
#include "client/widgets/Helpers.h"

namespace vx {

/// An alert with one of the client's own texts.
inline std::shared_ptr<AlertForm> showLobbyAlert(const QString& textKey, Callback<> onClose = {}) {
    return Helpers::PopUpAlert(Language::Obj().text(textKey),
                               {.onClose = std::move(onClose), .font = MessageFont::Game});
}

} // namespace vx
