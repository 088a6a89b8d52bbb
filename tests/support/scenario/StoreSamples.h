/*
 * Builds sample JSON for the leaderboard, the stores and the bonus wallet. Each function returns a
 * fresh object from its arguments and shares no state with the others, so a test can change one
 * result without affecting another.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>

/// What the server says about the leaderboard, the stores and the bonus wallet.
namespace vx::samples {

/// The last rank comes first. The third winner's currency has no flag.
inline QJsonObject winners(const QString& type, int count) {
    // The names cover several scripts and one holds markup, which a view has to show as plain
    // text. Beyond six winners both lists start again from the beginning.
    const QStringList names{"Mei Lin", "สมชาย", "<b>Lucky</b>", "하늘", "Nguyễn An", "龙行天下"};
    const QStringList currencies{"RMB", "THB", "EUR", "KRW", "VND", "MYR"};
    QJsonArray items;
    for (int index = 0; index < count; ++index) {
        // Prepending puts rank 1 at the end: a count of 3 gives the ranks 3, 2, 1 with amounts of
        // 40,000, 60,000 and 120,000.
        items.prepend(QJsonObject{{"rank", index + 1},
                                  {"nickName", names[index % names.size()]},
                                  {"currency", currencies[index % currencies.size()]},
                                  {"totalAmount", 120'000.0 / (index + 1)}});
    }
    return {{"type", type}, {"items", items}};
}

/// Any level may buy it, twice a day.
inline QJsonObject storeItem(int id, double price = 100) {
    return {{"itemId", id},           {"itemName", QString("Voucher %1").arg(id)},
            {"requiredFpp", price},   {"valueAmount", 25},
            {"vipDownboundId", 1001}, {"vipUpboundId", 1006},
            {"limitPerDay", 2},       {"itemExpiredTime", QJsonArray{"2030-03-07T15:06:00.000+08:00"}}};
}

// Only "OPEN" gives partial progress, 12.5 of 100; any other status reads as fully collected.
inline QJsonObject rollover(int id, const QString& status, double amount = 200) {
    return {{"rolloverId", id},
            {"status", status},
            {"bonusFrom", "Sunday Freeroll"},
            {"bonusAmount", amount},
            {"fppCollected", status == "OPEN" ? 12.5 : 100},
            {"fppRequired", 100},
            {"createdTime", QJsonArray{"2030-03-07T15:06:00.000+08:00"}},
            {"expireTime", QJsonArray{"2030-04-07T15:06:00.000+08:00"}}};
}

inline QJsonObject chipPackages(int count) {
    QJsonArray packages;
    for (int size = 1; size <= count; ++size) {
        // The price is written as text: size 3 gives "3,000 chips" for "300".
        packages.append(QJsonObject{{"itemDesc", QString("%1,000 chips").arg(size)},
                                    {"itemPrice", QString::number(size * 100)},
                                    {"productUrl", QString("https://shop.example/%1").arg(size)}});
    }
    return {{"packages", packages}};
}

} // namespace vx::samples
