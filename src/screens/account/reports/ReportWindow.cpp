/*
 * Fits the frame and the rows of a report to the width of the stage. `widthGain` is the common
 * measure: the window adds it to its panel, and a row turns it into a factor for its columns, so
 * the two widen together. Row classes name their columns in the constructor, `declareParts` binds
 * a label to each name, and texts are then assigned by position.
 */
#include "screens/account/reports/ReportWindow.h"

#include "client/config/Language.h"
#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

constexpr double PANEL_WIDTH = 992;
constexpr double DARKNESS = 0.7;
constexpr Rgb GAIN_COLOR = 0x2CFF00;
constexpr Rgb LOSS_COLOR = 0xFE3038;

} // namespace

void ReportRow::declareParts(PartBinder& parts) {
    StripedRow::declareParts(parts);
    for (const QString& name : columnNames)
        parts.bind(name, columns.emplace_back());
}

void ReportRow::built() {
    for (const auto& child : children()) {
        child->setX(child->x() * stretch());
        // A label is widened through its text width, other children through their plain width.
        if (auto* label = dynamic_cast<UILabel*>(child.get()))
            label->setTextWidth(label->width() * stretch());
        else
            child->setWidth(child->width() * stretch());
    }
    StripedRow::built();
    setTexts(Children(columns.begin(), columns.end()));
}

// With a layout 992 wide and a gain of 248 the factor is 1.25: a column at 200 with width 100
// moves to 250 and becomes 125 wide.
double ReportRow::stretch() const {
    return 1 + ReportWindow::widthGain() / layoutSize().width();
}

void ReportRow::setHeadings(const QStringList& keys) {
    QStringList texts;
    for (const QString& key : keys)
        texts.append(Language::Obj().text(key));
    setColumns(texts);
    setBackgroundVisible(true);
}

void ReportRow::setColumns(const QStringList& texts) {
    // `value` gives an empty string past the end, so a short list blanks the remaining columns.
    for (int index = 0; index < std::ssize(columns); ++index)
        columns[index]->setText(texts.value(index));
}

Rgb ReportRow::colorOf(double amount) {
    // Not a number fails both comparisons and comes out white, like zero.
    return amount > 0 ? GAIN_COLOR : amount < 0 ? LOSS_COLOR : WHITE;
}

ReportWindow::ReportWindow(const QString& layout) : ModalForm(viewSettings(layout)) {}

// Negative on a stage narrower than the base width.
double ReportWindow::widthGain() {
    return std::round(PANEL_WIDTH * DeviceInfo::StageWidth() / RenderEngine::Obj().baseWidth()) - PANEL_WIDTH;
}

void ReportWindow::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("reportBackground_body", body);
    parts.bind("titleLabel", titleLabel);
    parts.bind("closeButton", closeButton);
    parts.bind("recordHolder", recordHolder);
    parts.bind("pageSelection", pageSelection);
}

void ReportWindow::built() {
    Helpers::widenWithStage(*this, *bg, *closeButton);
    keepLeft(*body);
    keepLeft(*recordHolder);
    // The helper above is given only the background and the close button, so the body is widened
    // here.
    body->setWidth(body->width() + widthGain());
    pageSelection->setVisible(false);
    closeButton->clickTap.connect(lifetime(), [this] { Close(); });
    closeWith(*closeButton);
}

void ReportWindow::showReport() {
    showModal(DARKNESS);
}

} // namespace vx
