#pragma once

#include <QDir>
#include <QHash>

namespace kavanti {

/// A row's cells by the names of their columns.
using Row = QHash<QString, QString>;

/// The rows of a tab-separated file that starts with a header row.
QList<Row> readTable(const QString& path);

/// The rows of every tab-separated file in `folder`.
QList<Row> readTables(const QDir& folder);

} // namespace kavanti
