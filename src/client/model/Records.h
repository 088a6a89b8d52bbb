#pragma once

#include "engine/base/IData.h"

#include <QDateTime>

#include <vector>

namespace vx {

// What the records share in reading the server's JSON.

/// Groups of card or tile codes in the server's order. A dealt hand is one group, a split hand several.
using Hand = std::vector<std::vector<int>>;

/// No hand of either game comes near this many cards or tiles, nor a table's hand size.
inline constexpr int MOST_PIECES_IN_A_HAND = 20;

/// Reads `[[{"value": 101}, ...], ...]`, up to `MOST_PIECES_IN_A_HAND` pieces.
Hand handOf(const Json& groups);

std::vector<int> integersOf(const Json& list);

/// The text of a date, which the server sends bare or as the only element of a list.
QString dateTextOf(const Json& date);

/// The instant of such a date; invalid when there is none.
QDateTime instantOf(const Json& date);

/// Such a date as the player reads it; `fallback` when there is none.
QString shownTime(const Json& date, const QString& fallback);

/// These give back the value, and throw when it has another form.
Json asList(const Json& value);
Json asObject(const Json& value);

/// Refills `records` from the elements of a list, or from its first `most`. When an element throws, those before it
/// stay.
template <std::derived_from<IData> Record>
void loadEach(std::vector<Record>& records, const Json& list, int most = std::numeric_limits<int>::max()) {
    records.clear();
    for (const Json& element : list.items(most)) {
        Record record;
        record.loadFrom(element);
        records.push_back(std::move(record));
    }
}

/// The record of a message for one table, whose content is `[body, table actor id]`.
class TableMessageData : public IData {
public:
    /// Empty when the body could not be read, so that no table acts on half a message.
    QString tableActorId;

    bool loadFrom(const Json& content) final;

private:
    virtual void read(const Json& body) = 0;
};

} // namespace vx
