/*
 * Binds the answer panels and buttons to their named parts, places them by the stage width, and
 * switches them on and off as a hand asks for or takes back an answer.
 */
#include "screens/niuniu/NNControls.h"

#include "client/config/Language.h"
#include "engine/platform/DeviceInfo.h"

namespace vx {

void NNControls::declareParts(PartBinder& parts) {
    parts.bind("panelDealOrReject", panelDealOrReject);
    parts.bind("panelSelectMultiplier", panelSelectMultiplier);
    parts.bind("panelCountCards", panelCountCards);
    parts.bind("playerTileHolder", playerTileHolder);
    parts.bind("buttonHint", buttonHint);
    parts.bind("buttonGo", buttonGo);
}

void NNControls::settle() const {
    constexpr double MARGIN = 8;
    const double stageWidth = DeviceInfo::StageWidth();
    panelDealOrReject->setX(stageWidth / 2);
    panelSelectMultiplier->setX(stageWidth / 2);
    panelCountCards->setX(stageWidth / 2);
    playerTileHolder->setX(stageWidth / 2);
    // The go button is placed first, because the hint button copies its x. On a stage 1000 wide, a
    // button 120 wide puts both at 872.
    buttonGo->setX(stageWidth - buttonGo->width() - MARGIN);
    buttonHint->setX(buttonGo->x());

    buttonGo->setText(Language::Obj().text("go", LetterCase::Upper));
    buttonHint->setText(Language::Obj().text("hint"));
    withdraw();
}

void NNControls::setChoosing(bool isChoosing) const {
    playerTileHolder->setEnabled(isChoosing);
    panelCountCards->setVisible(isChoosing);
    buttonHint->setVisible(isChoosing);
    buttonGo->setVisible(isChoosing);
}

void NNControls::withdraw() const {
    panelDealOrReject->hide();
    // Showing an empty list replaces the earlier offer, so the bet and the symbol passed with it
    // carry nothing.
    panelSelectMultiplier->show({}, 0, {});
    panelCountCards->reset();
    setChoosing(false);
}

} // namespace vx
