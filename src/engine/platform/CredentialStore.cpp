/*
 * Turns each keyring operation into a job that is started and left to finish through the event
 * loop. `newJob` sets up what reading, writing and erasing share, and reading and writing add a
 * handler of their own before the start. What comes back to a caller or to the store is tied to a
 * `Lifetime`, since a job can finish after either is gone.
 */
#include "engine/platform/CredentialStore.h"

#include "engine/base/Debug.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace vx {

namespace {

void logFailure(const QKeychain::Job* job) {
    // A missing entry is an ordinary answer to a read, so it is not logged as a failure.
    if (Debug::DEBUG() && job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        Debug::log("The keyring failed: " + job->errorString());
}

/// A job deletes itself when it is done. Until then the system holds a pointer to it, so it must outlive the store.
template <typename Job>
Job* newJob(const QString& account) {
    auto* job = new Job("Vantorix", QCoreApplication::instance());
    // Without a keyring the job then fails, where the fallback would store the secret unprotected.
    job->setInsecureFallback(false);
    job->setKey(account);
    QObject::connect(job, &Job::finished, [job] { guarded([job] { logFailure(job); }); });
    return job;
}

} // namespace

CredentialStore& CredentialStore::Obj() {
    return Runtime::get<CredentialStore>();
}

void KeychainCredentialStore::read(const QString& account, Lifetime& lifetime, Reply reply) {
    const Callback<std::optional<QString>> answer(lifetime, std::move(reply));
    // The time-out and the job race for one answer: `callOnce` lets the first through, so a
    // keyring that is unlocked after 20 seconds changes nothing for this caller.
    const Connection timeOut = Clock::Obj().after(lifetime, PATIENCE, [answer] { answer.callOnce(std::nullopt); });

    auto* job = newJob<QKeychain::ReadPasswordJob>(account);
    QObject::connect(job, &QKeychain::Job::finished, [job, answer, timeOut] {
        guarded([&] {
            Connection(timeOut).cancel();
            answer.callOnce(job->error() == QKeychain::NoError ? std::optional(job->textData()) : std::nullopt);
        });
    });
    job->start();
}

void KeychainCredentialStore::write(const QString& account, const QString& secret) {
    auto* job = newJob<QKeychain::WritePasswordJob>(account);
    job->setTextData(secret);
    const Callback<QString> fail(lifetime, [this](const QString& reason) { writeFailed(reason); });
    QObject::connect(job, &QKeychain::Job::finished, [job, fail] {
        guarded([&] {
            // A player who turned the keyring's question down knows already.
            if (job->error() != QKeychain::NoError && job->error() != QKeychain::AccessDeniedByUser)
                fail(job->errorString());
        });
    });
    job->start();
}

void KeychainCredentialStore::erase(const QString& account) {
    newJob<QKeychain::DeletePasswordJob>(account)->start();
}

} // namespace vx
