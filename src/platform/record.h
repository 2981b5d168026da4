#pragma once

#include "platform/folder.h"

#include <QDir>
#include <QJsonObject>
#include <optional>

namespace kavanti {

/// Named texts that outlive the run, kept as one JSON file that only its owner may read.
class Record {
public:
    /// No record comes near this; a file that holds more isn't one, and no flush writes one.
    static constexpr qint64 largestFile = 1 << 20;

    /// A record that doesn't exist yet opens empty. So does one whose file can't be a record, and
    /// that file is set aside under another name: anything but a regular file, one larger than
    /// `largestFile`, or one that doesn't hold a JSON object; and so does one whose file is
    /// another user's and whose modes don't let this user read it, which is said in one line. A
    /// file of this user's whose modes deny its owner is given the owner's rights back and read.
    /// A record that the system fails to read, or refuses for a reason that may pass and still
    /// refuses a moment later, opens empty too, but its file stays as it is, no flush of this run
    /// writes it, and that is said in one line. What an interrupted flush left behind is cleared
    /// away. The file is found, made and replaced within `folder` alone, and every call goes
    /// through `calls`.
    Record(const Folder& folder, const QString& name, SystemCalls calls = {});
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
    static std::optional<QJsonObject> stored(const Folder& folder, const QString& name);
    /// The same, of the folder that `folder` names now.
    static std::optional<QJsonObject> stored(const QDir& folder, const QString& name);

private:
    bool save() const;

    Folder folder_;
    /// The name of its file within the folder.
    QByteArray file_;
    SystemCalls calls_;
    QJsonObject values_;
    bool unsaved_ = false;
    bool unreadableFileInTheWay_ = false;
    /// The file may hold a good record that this run couldn't read, so it is left alone.
    bool unread_ = false;
};

} // namespace kavanti
