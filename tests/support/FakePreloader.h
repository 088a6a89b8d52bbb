/*
 * Answers the `IPreloader` interface without any window or network. Nearly every request leaves
 * its own method name in `calls`, in the order in which the requests come, and most arguments are
 * dropped. Tests read `calls` directly and may change `info`, which `getLoaderInfo` hands out by
 * reference.
 */
#pragma once

#include "client/config/IPreloader.h"
#include "engine/platform/NativeStage.h"

#include <QStringList>

namespace vx {

/// A host that shows nothing and notes what it was asked, such as "OpenCashierWindow" or "OnError <message>".
class FakePreloader : public IPreloader {
public:
    LoaderInfo info{"app:/vantorix", {}};
    QStringList calls;

    const LoaderInfo& getLoaderInfo() const override { return info; }
    NativeStage& getStage() override { return NativeStage::Obj(); }

    void Initialise(IDesktopClient*, const QJsonObject&) override { calls << __func__; }
    void OnAllAssetsLoaded() override { calls << __func__; }
    void RestartApp() override { calls << __func__; }
    // Progress leaves no entry, so a test can compare `calls` as a whole without knowing how many
    // progress reports came.
    void OnMobileAppAssetsLoading(double) override {}
    void OnMainAppConnecting(const QString&, int) override { calls << __func__; }
    void OnMainAppLoaded() override { calls << __func__; }
    void OnError(const QString& message) override { calls << "OnError " + message; }

    void OpenForgotLoginWindow() override { calls << __func__; }
    void OpenSignUpWindow() override { calls << __func__; }
    void OpenFaqWindow() override { calls << __func__; }
    void OpenRuleWindow() override { calls << __func__; }
    void OpenLivechatWindow(const QString&) override { calls << __func__; }
    void OpenContactUsWindow() override { calls << __func__; }
    void OpenCashierWindow() override { calls << __func__; }
    void OpenWithdrawalWindow() override { calls << __func__; }
    void OpenDepositWindow() override { calls << __func__; }
    void OpenCashierHistoryWindow() override { calls << __func__; }
    void OpenFundTransferWindow(const QString& title, int width, int height, const QString& target) override {
        // The one window request that keeps its arguments. A title of "Transfer", 800 by 600, with
        // the target "_blank" is noted as "OpenFundTransferWindow Transfer 800 600 _blank".
        calls << QString("%1 %2 %3 %4 %5").arg(__func__, title).arg(width).arg(height).arg(target);
    }
    void LoadMobileBanner(const QString&, int, const QString&, bool) override { calls << __func__; }
};

} // namespace vx
