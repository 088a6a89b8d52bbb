/*
 * Runs GeoLocation over a list of services with prepared replies and collects what onComplete
 * reports. The services are tried in order, and one result comes out in each case here, even when
 * the list is empty or no service helps.
 */
#include "engine/net/GeoLocation.h"

#include "support/EngineTest.h"
#include "support/FakeHttp.h"

namespace vx {
namespace {

using namespace testing;
using Result = GeoLocation::Result;

class GeoLookup : public EngineTest {
protected:
    /// Runs a lookup over one service per reply.
    std::vector<Result> lookUp(const std::vector<QByteArray>& replies) {
        QStringList services;
        // An empty reply stands for a failed request. Each address ends in the service's index,
        // counted from 0.
        for (const QByteArray& reply : replies) {
            services << "https://geo.example/" + QString::number(services.size());
            http.route(services.last(), reply.isEmpty() ? FakeHttp::failure() : FakeHttp::body(reply));
        }
        std::vector<Result> results;
        GeoLocation lookup(services);
        // The handler is connected before the start so that no result can be missed, and lookup
        // stays alive while the clock delivers the replies.
        lookup.onComplete.connect(lifetime, [&](const Result& result) { results.push_back(result); });
        lookup.start();
        clock.advance(0ms);
        return results;
    }

    FakeHttp& http = FakeHttp::install();
};

TEST_F(GeoLookup, KnowsTheThreeFormsByTheirMembers) {
    // The members present decide the form. The geoplugin status comes first, as the fourth case
    // succeeds despite its "status":"fail", and may be text or a number. In the "status" form the
    // address is read from query, so a lone ip there gives success without an address.
    const std::pair<QByteArray, Result> cases[] = {
        {R"({"status":"success","query":"203.0.113.7","countryCode":"TH"})", {"203.0.113.7", "TH", true}},
        {R"({"status":"fail","message":"quota","query":"203.0.113.7"})", {.error = "quota"}},
        {R"({"status":"success","ip":"203.0.113.7"})", {.status = true}},
        {R"({"geoplugin_status":"200","geoplugin_request":"203.0.113.8","geoplugin_countryCode":"VN","status":"fail"})",
         {"203.0.113.8", "VN", true}},
        {R"({"geoplugin_status":404,"geoplugin_request":"203.0.113.8"})", {.error = "Cannot get ip"}},
        {R"({"ip":"203.0.113.9"})", {"203.0.113.9", "", true}},
        {"null", {}},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_THAT(lookUp({reply}), ElementsAre(expected)) << reply.toStdString();
}

TEST_F(GeoLookup, MovesOnUntilAServiceGivesAnAddress) {
    // A failed request, unreadable data and a success without an address are all passed over. The
    // fourth service answers, so the fifth is not asked.
    EXPECT_THAT(lookUp({"", "<html>", R"({"status":"success"})", R"({"ip":"203.0.113.9","country":"JP"})", "{}"}),
                ElementsAre(Result{"203.0.113.9", "JP", true}));
    EXPECT_EQ(http.requests().size(), 4U);

    // The first service's error is not kept: when the last one fails, the result is empty.
    EXPECT_THAT(lookUp({R"({"geoplugin_status":404})", ""}), ElementsAre(Result{}));
    EXPECT_THAT(lookUp({}), ElementsAre(Result{}));
}

} // namespace
} // namespace vx
