#pragma once

#include "engine/platform/Platforms.h"

#include <QImage>

namespace vx {

class IApp;

/// The way to the platform that the client runs on, and to the app object.
namespace Device {

/// Chooses the platform by `DeviceInfo` and initialises it. Later calls do nothing.
void Initialise(BackKeyHandler onBackKey, const QString& siteDomain = "vantorix.example");

/// Null before `Initialise`.
IPlatform* platform();

/// Null unless an app object is alive.
IApp* app();
void setApp(Lifetime& lifetime, IApp& app);

/// An opaque picture of 960 by 640 for trying out sharing, drawn once.
QImage getOrCreateBitmapData();

} // namespace Device

} // namespace vx
