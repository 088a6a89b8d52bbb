// Fuzzes the way from a connection's bytes to loaded records and the texts that screens make of them.
// Each line of the input is the text of one frame, so later messages meet the registry that earlier ones left.

#include "client/config/Language.h"
#include "client/model/Card.h"
#include "client/model/Tile.h"
#include "client/protocol/HttpReplies.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/protocol/Message.h"
#include "client/protocol/TableMessages.h"
#include "client/protocol/TournamentMessages.h"
#include "engine/base/ManualClock.h"
#include "engine/base/Runtime.h"
#include "engine/net/FrameCodec.h"
#include "support/Spoil.h"

#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vx {

namespace {

// The results are dropped: calling these methods on whatever values a message brought is the test,
// and a crash is the failure.
void show(const BaseTableData& table) {
    table.fullDisplayName();
    table.defaultJoininDisplayValue();
    LobbyScreenData::allowToBuyIn(&UserData::player(), table, Wallet::None);
    if (const auto* running = dynamic_cast<const RealTableData*>(&table))
        running->noPlayers();
    if (const auto* tournament = dynamic_cast<const TournamentData*>(&table)) {
        tournament->tourId();
        tournament->getStartMsg(true);
        tournament->AwardListByPlayerCount();
        tournament->allowRegister(&UserData::player(), RegisterOptionData::TYPE_CASH);
        // Present only once a configuration message has come earlier in the same input.
        if (const auto& config = ReferenceData::Obj().systemConfig)
            config->getCurrentCountdownTimestamp(tournament->startTime);
    }
}

void show(const Hand& hand) {
    Card::getNiuValueStr(hand, Language::Obj());
    // Taking the front of an empty hand would be undefined, so an empty list stands in for it.
    // Both branches give a list by value, which lives until the loop ends.
    for (const int code : hand.empty() ? std::vector<int>() : hand.front()) {
        Card(code).GetReadableString(Language::Obj());
        Tile(code).GetReadableString(Language::Obj());
    }
}

// Handles a record by its type. Table lists and small updates change the room, which receive()
// keeps for the whole input, so an update can meet tables that an earlier line added.
void use(const Message& message, TableListOutData& room) {
    if (const auto* list = dynamic_cast<const TableListOutData*>(message.record.get())) {
        for (BaseTableData* table : list->items()) {
            // The same list type serves for adding and for removing, and only the message code
            // tells them apart.
            room.addReplaceRemoveTable(table, message.code == TableRemoveData::code);
            show(*table);
        }
    } else if (const auto* update = message.as<MiniTableUpdateData>()) {
        room.apply(*update);
    } else if (const auto* tournament = message.as<TournamentLobbyUpdateData>(); tournament && tournament->tourData) {
        show(*tournament->tourData);
    } else if (const auto* config = message.as<SystemConfigData>()) {
        // The configuration is stored as well as used, so that tournaments shown later take their
        // countdown from it.
        ReferenceData::Obj().systemConfig.emplace(*config).getCurrentServerTimeStr();
    } else if (const auto* hand = dynamic_cast<const InitHandData*>(message.record.get())) {
        show(hand->handCardValues);
    }
}

void receive(const QByteArray& input) {
    Runtime runtime;
    // Time then does not follow the real clock, which lets an input that fails be repeated with
    // the same result.
    Runtime::install<Clock, ManualClock>();
    TableListOutData room;
    FrameDecoder decoder;
    for (const QByteArray& line : input.split('\n'))
        decoder.append(encodeFrame(line));

    while (const auto text = decoder.next()) {
        if (const auto envelope = Envelope::parse(*text)) {
            use(Message::decode(*envelope), room);
            // These records are loaded from the content of each envelope, whatever its code, so
            // their loaders meet content meant for other messages too.
            FPPItemStoreData().loadFrom(envelope->content);
            HistoryDetailOutData().loadFrom(envelope->content);
            LeaderBoardData().loadFrom(envelope->content);
        }
    }
}

} // namespace

} // namespace vx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing is caught here, so an exception that escapes ends the process and counts as a
    // finding.
    vx::receive(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

// Changing bytes mostly breaks the JSON, and then no record is reached. So most changes are made to its values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    QByteArrayList lines = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    // Splitting gives at least one line even for empty input, so the remainder is never taken by
    // zero. The reference lets the assignment below change the list itself.
    QByteArray& line = lines[random() % lines.size()];
    const auto frame = vx::Json::parse(line);
    // Lines that are not JSON, and about a quarter of the others, get the fuzzer's own byte
    // changes. These apply to the whole input, not to the chosen line.
    if (!frame || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    line = vx::Json(vx::spoil(frame->raw(), random)).serialized();
    // The new text may be longer than the old one, and the buffer holds no more than maxSize
    // bytes, so the end is cut off if need be.
    const QByteArray changed = lines.join('\n').left(qsizetype(maxSize));
    std::memcpy(data, changed.constData(), changed.size());
    return changed.size();
}
