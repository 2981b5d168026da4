#pragma once

#include <QDir>
#include <QJsonObject>
#include <optional>

namespace kavanti {

/// Named texts that outlive the run, kept as one JSON file that only its owner may read.
class Record {
public:
    /// A record that doesn't exist yet opens empty. So does one that can't be read, and its file is
    /// set aside under another name. What an interrupted flush left behind is removed.
    Record(const QDir& folder, const QString& name);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    bool has(const QString& key) const { return values_.contains(key); }
    std::optional<QString> read(const QString& key) const;
    void write(const QString& key, const QString& value);

    /// Replaces the file as a whole or not at all. After a failure the values stay in the record,
    /// and the next flush stores them.
    void flush();

    /// Removes every key, in the file too.
    void clear();

    /// What the record's file holds now, if it can be read.
    static std::optional<QJsonObject> stored(const QDir& folder, const QString& name);

private:
    bool setAside() const;
    bool save() const;

    QString path_;
    QJsonObject values_;
    bool unsaved_ = false;
    bool unreadableFileInTheWay_ = false;
};

} // namespace kavanti
