#pragma once

#include "client/widgets/AlertForm.h"
#include "client/widgets/ConfirmationForm.h"
#include "client/widgets/StagePlacement.h"
#include "engine/display/Shape.h"

/// Operations that all screens share. More of them are in StagePlacement.h, WordFilter.h and Comparisons.h.
namespace vx::Helpers {

/// An empty message opens nothing and gives null.
///
///     Helpers::PopUpAlert(text, {.onClose = {lifetime(), [this] { leave(); }}, .font = MessageFont::Game});
std::shared_ptr<AlertForm> PopUpAlert(const QString& message, AlertOptions options = {});
std::shared_ptr<ConfirmationForm> PopUpConfirmation(const QString& message, ConfirmationOptions options = {});

/// An alert that takes most of the stage, for announcements.
void PopUpBigAlert(const QString& message);

/// The shadow of most labels.
void defaultTextFieldFilterFactory(UITextField& field);

/// A rectangle with circular corners, for use as a mask.
std::shared_ptr<Shape> drawRoundRect(double radius, double width, double height);

/// Whether the edition offers its fund-transfer page to this player.
bool fundTransferAvailable();

} // namespace vx::Helpers
