/*
 * Gives tests readable failure messages for Qt's values, and reads and writes whole files in one
 * call.
 */
#pragma once

#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include <QRectF>
#include <gmock/gmock.h>

/// Lets GoogleTest print Qt's values as Qt does.
template <typename T>
requires std::same_as<T, QString> || std::same_as<T, QByteArray> || std::same_as<T, QPointF> ||
    std::same_as<T, QRectF> || std::same_as<T, QJsonObject> || std::same_as<T, QJsonValue>
        std::ostream& operator<<(std::ostream& out, const T& value)
{
    return out << QDebug::toString(value).toStdString();
}

// QString has iterators, so without its own PrintTo GoogleTest would list its characters one by
// one.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text;
}

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << object;
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failure here leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(content);
}

// A file that can't be opened reads the same as an empty one.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using testing::ElementsAre;
using testing::IsEmpty;
