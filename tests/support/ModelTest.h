#pragma once

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/Guard.h"
#include "support/EngineTest.h"

namespace vx {

/// Reads JSON written with single quotes, which keeps the tests legible.
inline Json json(QByteArray text) {
    return Json::parse(text.replace('\'', '"')).value();
}

template <typename Record>
Record loaded(const QByteArray& text) {
    Record record;
    record.loadFrom(json(text));
    return record;
}

inline auto failsWith(const char* message) {
    return testing::ThrowsMessage<Error>(testing::StrEq(message));
}

/// The base of the tests of records: the edition that plays for "RMB", with the few texts that records use.
class ModelTest : public EngineTest {
protected:
    ModelTest() {
        language.setTexts(
            LangId::en,
            "bonuswallet=Bonus\nearthdragon=Dragon of Earth\nfpp=Points\nfreeroll=Freeroll\n"
            "getfreecoin=Free\nheart=Heart\nlasthand=Last hand{handid}\nniu7=Niu 7\n"
            "niuniu=Niuniu\nnoexpiredate=Never\nnoniu=No niu\nplaymoney=Play Money\n"
            "registrationwillstart=Opens\nspade=Spade\nstartwhenfull=When full\n"
            "table=Table\nticket=Ticket\nticketcount={count} tickets\nticketcount.one={count} ticket\n"
            "ticketid=Ticket ID {id}\ntickets=Tickets\n"
            "tilebamboo={rank} Bamboo\ntileeast=East\ntilejoker=Joker\ntilewhitedragon=White\n"
            "to=to\ntournament=Tournament\ntournamentwillstart=Starts\nwithid={name} (ID: {id})\n3=Three\n");
    }

    Language& language = Language::Obj();
    GameSetting& settings = GameSetting::Obj();
};

} // namespace vx
