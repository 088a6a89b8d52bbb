/*
 * Follows raw text on its way to a typed message. Envelope gathers a frame's code, content and
 * actor id, Message::decode looks the code up and builds the record, and as() hands that record
 * out by code. The last two tests run over the whole table of message types, fed by the fuzzer's
 * seed files, so both a type without a seed and a seed without a type make them fail.
 */
#include "client/protocol/Message.h"

#include "client/protocol/MessageTable.h"
#include "client/protocol/SessionMessages.h"
#include "client/protocol/TableMessages.h"
#include "support/ModelTest.h"

#include <QDir>

namespace vx {

namespace {

// A file that does not open fails the test without ending it; the caller goes on with empty bytes.
QByteArray contentOfFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

/// The fuzzer's seeds, which hold a well-formed example of every message.
std::vector<Envelope> examples() {
    std::vector<Envelope> envelopes;
    for (const QFileInfo& seed : QDir(VX_SOURCE_DIR "/tests/fuzz/corpus/messages").entryInfoList(QDir::Files)) {
        // Trimming drops the final newline. Without it split would add an empty last line, which
        // parse refuses.
        for (const QByteArray& line : contentOfFile(seed.filePath()).trimmed().split('\n'))
            envelopes.push_back(Envelope::parse(line).value());
    }
    return envelopes;
}

Message decoded(const QByteArray& frame) {
    return Message::decode(Envelope::of(json(frame)).value());
}

} // namespace

using Messages = ModelTest;

TEST_F(Messages, FurtherKeysOfAnEnvelopeJoinItsContent) {
    // The actor id comes second wherever its key stands, and the other keys follow it. A missing
    // content leaves null in first place, so positions do not shift. With no further keys the
    // content stays unwrapped, and of a list of frames the first counts.
    const std::pair<const char*, const char*> cases[] = {
        {"{'messageCode': 'c'}", "null"},
        {"{'messageCode': 'c', 'messageContent': [7, 'id']}", "[7, 'id']"},
        {"{'messageCode': 'c', 'messageContent': 7, 'actorId': 'id'}", "[7, 'id']"},
        {"{'messageCode': 'c', 'actorId': 'id'}", "[null, 'id']"},
        {"{'messageCode': 'c', 'messageContent': 7, 'a': 1, 'z': 2, 'actorId': 'id'}", "[7, 'id', 1, 2]"},
        {"[{'messageCode': 'c', 'messageContent': 1}, {'messageCode': 'd', 'messageContent': 2}]", "1"}};
    for (const auto& [frame, content] : cases)
        EXPECT_EQ(Envelope::of(json(frame))->content.serialized(), json(content).serialized()) << frame;

    for (const char* frame : {"", "{", "7", "[]", "[[{}]]", "\"pong\""})
        EXPECT_FALSE(Envelope::parse(frame)) << frame;
}

TEST_F(Messages, AMessageIsOfOneTypeOnly) {
    // The code arrives with a capital and is stored with a small first letter.
    const Message hint = decoded("{'messageCode': 'SuggestCardOut', 'messageContent': [], 'actorId': 'id'}");
    EXPECT_EQ(hint.code, "suggestCardOut");
    EXPECT_EQ(hint.actorId, "id");
    EXPECT_EQ(hint.as<InitHandData>(), nullptr) << "Its record derives from that one, but its code differs.";
    EXPECT_EQ(Message::of(IdleWarningData(30)).as<IdleWarningData>()->secondsLeft, 30);
}

TEST_F(Messages, UnknownCodesAndLocalEventsFromTheServerReachNobody) {
    for (const char* frame :
         {"{}", "{'messageCode': 'zzz'}", "{'messageCode': 'connClosed'}", "{'messageCode': 'Ωong'}",
          "{'messageCode': 'pongpongpongpongpongpongpongpongpongpongpongpongpongpongpongpongpong'}"}) {
        // Such frames still make an envelope; it is decode that answers with an empty code and no
        // record.
        EXPECT_EQ(decoded(frame).code, "") << frame;
        EXPECT_EQ(decoded(frame).record, nullptr) << frame;
    }
}

TEST_F(Messages, EveryCodeHasAnExampleThatReadsAndALineInTheProtocolsDescription) {
    std::set<std::string_view> read;
    for (const Envelope& example : examples()) {
        const MessageType* type = findMessageType(example.messageCode);
        ASSERT_NE(type, nullptr) << example.messageCode.toStdString();
        // loadFrom is called directly so that a throw is seen: decode gives a record even for
        // content that does not fit, as the next test shows.
        EXPECT_NO_THROW(type->makeRecord()->loadFrom(example.content)) << type->code;
        read.insert(type->code);
    }

    const std::string description = contentOfFile(VX_SOURCE_DIR "/docs/protocol.md").toStdString();
    for (const MessageType& type : messageTypes()) {
        EXPECT_TRUE(read.contains(type.code)) << type.code;
        // The backticks belong to the search, so a code that merely occurs inside a longer word
        // does not count.
        EXPECT_NE(description.find('`' + std::string(type.code) + '`'), std::string::npos) << type.code;
    }
}

TEST_F(Messages, AnyContentUnderAnyCodeGivesARecord) {
    std::vector<Json> contents{Json(),
                               json("null"),
                               json("1e308"),
                               json("'x'"),
                               json("[[[]], 'VTRX_normalTable_1_1']"),
                               json("[[1e308, -1e308, 'x', 2147483647], 'VTRX_normalTable_1_1']")};
    // With the seeds added, each type is also given content meant for the others.
    for (const Envelope& example : examples())
        contents.push_back(example.content);

    for (const MessageType& type : messageTypes()) {
        for (const Json& content : contents)
            ASSERT_NE(Message::decode({QString::fromUtf8(type.code), {}, content}).record, nullptr) << type.code;
    }
}

} // namespace vx
