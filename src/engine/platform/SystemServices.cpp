/*
 * Registers one implementation with the runtime for each service, under the interface that callers
 * ask for, so they need not name the concrete class. The stage goes first, as it must be there
 * before anything else.
 */
#include "engine/platform/SystemServices.h"

#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/LocalStore.h"
#include "engine/platform/NativeStage.h"
#include "engine/platform/SystemSoundOutput.h"

namespace vx {

void installSystemServices(DeviceFacts facts) {
    Runtime::install<NativeStage>(std::move(facts));
    Runtime::install<LocalStore, FileLocalStore>();
    Runtime::install<CredentialStore, KeychainCredentialStore>();
    Runtime::install<SoundOutput, SystemSoundOutput>();
    Runtime::install<Browser, SystemBrowser>();
    Runtime::install<Clipboard, SystemClipboard>();
}

} // namespace vx
