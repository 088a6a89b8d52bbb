#pragma once

#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ModalForm.h"
#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

namespace vx {

/// Invites the player to recommend the client. A desktop has no share sheet, so the message goes to the clipboard.
class ShareForm : public ModalForm, public LobbySingleton<ShareForm> {
public:
    ShareForm();

    void show();
    void Close() override;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void share();

    Part<UIImage> bg;
    Part<UILabel> title;
    Part<UILabel> msg;
    Part<UILabel> copiedLabel;
    Part<VxButton> OKButton;
    Part<VxButton> closeButton;
};

} // namespace vx
