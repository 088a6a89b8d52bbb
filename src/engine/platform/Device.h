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

// Sharing through the system's own composers, which no platform of this edition offers. Each says in the debug log
// that it was asked for, except `sendEmail`, which does nothing.

void socialComposerTwitter();
void postTwitter(const QString& message);
void socialComposerFacebook(bool withImage = false);
void sendGenericMessage();
void sendGenericMessageWithImage();
void sendEmail(const QString& subject, const QString& address = {}, const QString& message = {});

} // namespace Device

} // namespace vx
