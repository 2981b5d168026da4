#pragma once

#include <QDir>
#include <QJsonObject>
#include <functional>
#include <optional>

namespace kavanti {

/// Makes what was written to an open file or folder, given by its descriptor, last through a power
/// cut, and tells whether it did.
using Sync = std::function<bool(int descriptor)>;

/// The system's own sync.
bool syncToDisk(int descriptor);

/// Named texts that outlive the run, kept as one JSON file that only its owner may read.
class Record {
public:
    /// No record comes near this; a file that holds more isn't one.
    static constexpr qint64 largestFile = 1 << 20;

    /// A record that doesn't exist yet opens empty. So does one that can't be read, and its file is
    /// set aside under another name: anything but a regular file, or one larger than
    /// `largestFile`, is unreadable. What an interrupted flush left behind is removed. Each flush
    /// syncs through `sync`.
    Record(const QDir& folder, const QString& name, Sync sync = syncToDisk);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    bool has(const QString& key) const { return values_.contains(key); }
    std::optional<QString> read(const QString& key) const;
    void write(const QString& key, const QString& value);

    /// Replaces the file as a whole or not at all, and only counts as done once the new file and
    /// its name are on the disk. After a failure the values stay in the record, and the next
    /// flush stores them.
    void flush();

    /// Removes every key, in the file too.
    void clear();

    /// What the record's file holds now, if it can be read.
    static std::optional<QJsonObject> stored(const QDir& folder, const QString& name);

private:
    bool setAside() const;
    bool save() const;

    QString path_;
    Sync sync_;
    QJsonObject values_;
    bool unsaved_ = false;
    bool unreadableFileInTheWay_ = false;
};

} // namespace kavanti
