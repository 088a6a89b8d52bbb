#pragma once

#include <QStringList>

namespace vx {

/// Which of the open tables stands where in the summary panel, by actor id: the one in front is lifted out, and the
/// others are listed below it.
class SummaryOrder {
public:
    /// Both put all tables back into the list, in the order of their opening.
    void add(const QString& table);
    void remove(const QString& table);
    /// Lifts a table out, and the one lifted before takes its place. For any other id, that one goes to the end.
    void activate(const QString& table);

    const QStringList& opened() const { return opened_; }
    const QStringList& listed() const { return listed_; }
    /// Empty when there is none.
    const QString& active() const { return active_; }

private:
    void listAll();

    QStringList opened_;
    QStringList listed_;
    QString active_;
};

} // namespace vx
