#pragma once

#include "app/Preloader.h"

namespace vx {

/// Joins the screens to the layers below them, and starts the host.
///
/// What lies outside the client must be in the `Runtime` by then: the clock, the platform's services, the `Package`,
/// the `HttpTransport` and the `ByteStreams`. The program puts the real ones there, and the tests their own.
/// The language, one of the eight codes, is the one to start in while the player has chosen none.
Preloader& startClient(const QString& pageQuery, const QHash<QString, QString>& startParameters,
                       const QString& language);

} // namespace vx
