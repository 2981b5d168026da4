#include "course/table.h"

#include <QTextStream>

namespace kavanti {

QList<Row> readTables(const QDir& folder)
{
    QList<Row> rows;
    for (const QFileInfo& table : folder.entryInfoList({"*.tsv"}, QDir::Files, QDir::Name)) {
        QFile file(table.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // QTextStream passes over the byte order mark and carriage returns of a spreadsheet.
        QTextStream lines(&file);
        const QStringList columns = lines.readLine().split(u'\t');
        for (QString line; lines.readLineInto(&line);) {
            if (line.isEmpty())
                continue;
            const QStringList cells = line.split(u'\t');
            Row& row = rows.emplace_back();
            for (qsizetype column = 0; column < columns.size(); ++column)
                row.insert(columns[column], cells.value(column));
        }
    }
    return rows;
}

} // namespace kavanti
