#include "platform/record.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace kavanti {
namespace {

QString pathOf(const QDir& folder, const QString& name)
{
    return folder.absoluteFilePath(name + ".json");
}

/// A flush cut short by a kill leaves its unfinished copy beside the file, where nothing would
/// ever remove it. QSaveFile names it after the file, with a dot and six letters or digits.
void removeUnfinishedCopies(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression copy(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + R"(\.[0-9A-Za-z]{6})"));
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList({file.fileName() + ".*"}, QDir::Files)) {
        if (copy.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace

Record::Record(const QDir& folder, const QString& name) : path_(pathOf(folder, name))
{
    removeUnfinishedCopies(path_);
    if (const auto values = stored(folder, name))
        values_ = *values;
    else
        unreadableFileInTheWay_ = !setAside();
}

std::optional<QString> Record::read(const QString& key) const
{
    if (!has(key))
        return std::nullopt;
    return values_[key].toVariant().toString();
}

void Record::write(const QString& key, const QString& value)
{
    unsaved_ |= values_.value(key) != value;
    values_.insert(key, value);
}

void Record::flush()
{
    if (!unsaved_)
        return;
    if (unreadableFileInTheWay_)
        unreadableFileInTheWay_ = !setAside();
    unsaved_ = unreadableFileInTheWay_ || !save();
}

void Record::clear()
{
    unsaved_ |= !values_.isEmpty();
    values_ = {};
    flush();
}

std::optional<QJsonObject> Record::stored(const QDir& folder, const QString& name)
{
    QFile file(pathOf(folder, name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool Record::setAside() const
{
    if (!QFile::exists(path_))
        return true;
    for (int attempt = 1;; ++attempt) {
        const QString aside = path_ + ".unreadable-" + QString::number(attempt);
        if (!QFile::exists(aside))
            return QDir().rename(path_, aside);
    }
}

bool Record::save() const
{
    const QByteArray json = QJsonDocument(values_).toJson();
    QSaveFile file(path_);
    // commit() alone overlooks a disk that fills up while it empties its buffer.
    return QDir().mkpath(QFileInfo(path_).path()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(json) == json.size() && file.flush() && file.commit();
}

} // namespace kavanti
