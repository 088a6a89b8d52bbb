#pragma once

/// The client's version, which the login screen shows and the update check compares.
namespace vx::AppVersion {

inline constexpr double APK_VERSION = 1.778;
inline constexpr double IPA_VERSION = APK_VERSION;
inline constexpr const char* WEB_VERSION = "598";

} // namespace vx::AppVersion
