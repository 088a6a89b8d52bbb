#pragma once

class QQuickWindow;

namespace vx {

/// Call this before the application object is made. On the GPU, web views need OpenGL contexts to be shared, and Qt
/// loads the driver as soon as that is asked for, so it is asked for only where there may be a GPU.
void prepareGraphics();

/// Settles how windows draw, before the first one is made: on the one thread, and on the GPU only where there is a real
/// one, because emulated OpenGL takes three times the time and memory of Qt's software renderer. A choice made through
/// `QT_QUICK_BACKEND` or `QSG_RHI_BACKEND` is respected.
void chooseRenderer();

bool drawsInSoftware(const QQuickWindow& window);

} // namespace vx
