#pragma once

#include "course/language.h"

#include <QDir>
#include <QHash>

namespace kavanti {

/// What one legend share sends: a picture, a title and a message.
struct ShareRow {
    QString picture;
    QString title;
    QString message;
};

/// The legend shares by share key and UI language, as assets/shares/ gives them. A row's message is
/// its language's lead, the name, its language's middle, the app's short address and the maker's
/// handle; a row that gives a lead or a middle of its own uses that one instead.
class ShareTable {
public:
    explicit ShareTable(const QDir& folder);

    /// Nothing for a pair that no row names.
    const ShareRow* find(const QString& shareKey, Language language) const;

    int size() const { return static_cast<int>(rows_.size()); }

private:
    QHash<QString, ShareRow> rows_;
};

} // namespace kavanti
