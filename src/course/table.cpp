/*
 * Reads tab-separated files into rows keyed by the names in the header, one file or a whole folder
 * at a time.
 */
#include "course/table.h"

#include <QTextStream>

namespace kavanti {

QList<Row> readTable(const QString& path)
{
    QList<Row> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    // QTextStream passes over the byte order mark and carriage returns of a spreadsheet.
    QTextStream lines(&file);
    const QStringList columns = lines.readLine().split(u'\t');
    for (QString line; lines.readLineInto(&line);) {
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        Row& row = rows.emplace_back();
        // value() gives an empty string past the last cell, so a short row still has every column;
        // cells beyond the header are dropped.
        for (qsizetype column = 0; column < columns.size(); ++column)
            row.insert(columns[column], cells.value(column));
    }
    return rows;
}

QList<Row> readTables(const QDir& folder)
{
    QList<Row> rows;
    // Sorting by name fixes the order of the rows, and Course keeps the later of two rows with the
    // same key.
    for (const QFileInfo& table : folder.entryInfoList({"*.tsv"}, QDir::Files, QDir::Name))
        rows.append(readTable(table.filePath()));
    return rows;
}

} // namespace kavanti
