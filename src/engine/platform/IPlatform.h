#pragma once

#include "engine/platform/DeviceFacts.h"

namespace vx {

/// The device id of a platform that finds none of its own.
struct TestDeviceIDClass {
    static constexpr auto DeviceID = "7yqtsFqzqxzZX57";
};

/// What differs between Android, iOS and the web page or desktop. The defaults are those of a platform that can do
/// nothing special.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual void Initialise(const DeviceFacts& facts) = 0;
    virtual QString DeviceId() const { return TestDeviceIDClass::DeviceID; }
    virtual bool HasNetworkConnection() const { return true; }

    /// These two tell whether the platform did as asked.
    virtual bool RequestVibration(double /*duration*/ = 1) { return false; }
    virtual bool RequestNativeConfirmationDialog(const QString& /*title*/, const QString& /*message*/,
                                                 const QString& /*buttonText*/) {
        return false;
    }

    virtual void SubmitCustomTestFlightFeedback(const QString& /*text*/) {}
};

} // namespace vx
