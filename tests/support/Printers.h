/*
 * Prints Qt values in a short, readable form: texts in quotes, JSON compact on one line, and
 * rectangles as position and size, such as (1, 2, 30 x 40).
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <ostream>

// GoogleTest finds these by the types' namespace and uses them to show values in failure messages.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QJsonArray& array, std::ostream* out) {
    *out << QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonObject& object, std::ostream* out) {
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    // Converting first picks the `QRectF` overload, so that whole-number and fractional rectangles
    // look alike in a message.
    PrintTo(QRectF(rect), out);
}
